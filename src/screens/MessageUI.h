// The view behind MessageManager: the log, as its latest line or as a scrolling list, and the pop-up box.
#pragma once

#include <deque>
#include <string>

#include "config/GlobalConfig.h"
#include "core/EngineTypes.h"

namespace game {

class MessageUI : public Component {
public:
    // A row is dropped only once there are more than the limit.
    static constexpr int MOST_ROWS = GlobalConfig::MESSAGE_AREA_MAX_COUNT + 1;

    void Declare(Fields& fields) override;
    void Start() override;
    // Keeps the unfolded list standing on `standOn` while that is shown.
    void LateUpdate() override;

    void AddMessage(std::string line);
    // Pop-ups overlap: a second one takes over the box, and the first to end hides it.
    void AddDialogMessage(std::string_view message, Button* originalButton = nullptr);
    void OpenExpandPage();
    void OpenUnExpandPage();

    // Another way for the box to go: its text grows and rises, lingers, and is put back.
    Routine ScaleAndHide();
    void HideObject();

private:
    void DealMessageArea(std::string line);
    void PlaceRow(Object* row);
    void DropRowsBeyond(int most);
    void ShowMessageBox(Button* originalButton);
    void MoveExpandPage(float x);
    // The unfolded list rises onto the top of `standOn` while that is shown, so that it covers none of the
    // buttons there; otherwise it rests on the folded line's place.
    void RaiseExpandPage();

    Ref<Button> unExpandButton;
    Ref<Button> expandButton;
    Ref<Text> messageTextLine;
    Ref<Object> content;
    Ref<Object> unExpandPage;
    Ref<Object> expandPage;
    Ref<Object> messageDialog;
    Ref<Text> messageDialogText;
    // What the unfolded list shows until its first row, or empty.
    Ref<Object> emptyHint;
    // A row of buttons lying in the unfolded list's way (the fight's), or empty.
    Ref<Object> standOn;
    float animationDuration = 1;
    float scaleDuration = 1;
    Vec3 originalPosition1{0};
    Vec3 originalScale{1};
    Vec3 originalPosition{0};
    bool expanded = false;
    float restingY = 0;
    // Rows may arrive out of turn, so each takes the oldest line that has none yet.
    std::deque<std::string> linesWithoutRow;
};

}  // namespace game
