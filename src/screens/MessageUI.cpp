/*
 * Each log line goes to two places: the folded label at once, and a pooled row in the scrolling
 * list that arrives later through a callback, with `linesWithoutRow` holding the text meanwhile.
 * Folding and unfolding slide the list sideways, and LateUpdate corrects its height while it is
 * open. The pop-up is a separate path: a tween scales the box up, and the end of that tween closes
 * it.
 */
#include "screens/MessageUI.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "core/PoolManager.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/MessageManager.h"
#include "screens/UIManager.h"

namespace game {

namespace {
// The collapsed list waits off the screen, not hidden, and keeps receiving rows.
constexpr float OUT_OF_SIGHT = -2000;
// Offset of the text at the end of ScaleAndHide; halfway through, it stands 250 up at one and a
// half times its size.
constexpr Vec3 RISE{0, 500, 0};
}  // namespace

void MessageUI::Declare(Fields& fields) {
    fields("unExpandButton", unExpandButton);
    fields("expandButton", expandButton);
    fields("messageTextLine", messageTextLine);
    fields("content", content);
    fields("unExpandPage", unExpandPage);
    fields("expandPage", expandPage);
    fields("messageDialog", messageDialog);
    fields("messageDialogText", messageDialogText);
    fields("animationDuration", animationDuration);
    fields("scaleDuration", scaleDuration);
    fields.Optional("standOn", standOn);
    fields.Optional("emptyHint", emptyHint);
}

void MessageUI::Start() {
    MessageManager::Register(*this);
    // The height set in the scene is the base for each later rise, so it has to be read before
    // RaiseExpandPage first changes it.
    restingY = expandPage->transform.LocalPosition().y;
    if (emptyHint) emptyHint->SetActive(content->ChildCount() == 0);
    OpenUnExpandPage();
}

void MessageUI::LateUpdate() {
    if (expanded) RaiseExpandPage();
}

void MessageUI::AddMessage(std::string line) {
    messageTextLine->SetText(line);
    // The label is set first because the line is moved away here.
    DealMessageArea(std::move(line));
}

void MessageUI::AddDialogMessage(std::string_view message, Button* originalButton) {
    messageDialogText->SetText(message);
    ShowMessageBox(originalButton);
}

void MessageUI::OpenExpandPage() {
    // The unfolded log lies under the panels, which would hide it.
    UIManager::CloseOpenPanel();
    expanded = true;
    MoveExpandPage(0);
    // Done here as well as in LateUpdate, so that the list is at its right height as soon as it
    // slides in.
    RaiseExpandPage();
    unExpandPage->SetActive(false);
    expandButton->onClick.SetListener(*this, [this] { OpenUnExpandPage(); });
}

void MessageUI::OpenUnExpandPage() {
    expanded = false;
    MoveExpandPage(OUT_OF_SIGHT);
    unExpandPage->SetActive(true);
    unExpandButton->onClick.SetListener(*this, [this] { OpenExpandPage(); });
}

// Growth is clamped at t = 1, so a long last frame still ends on exactly twice the size. The text
// then stays for another scaleDuration, which makes the whole run about two of them. With a
// duration of zero the loop is skipped and nothing is divided by it.
Routine MessageUI::ScaleAndHide() {
    originalScale = messageDialogText->GetTransform().localScale;
    originalPosition = messageDialogText->GetTransform().LocalPosition();
    for (double elapsed = 0; elapsed < scaleDuration;) {
        elapsed += engine::Time::Delta();
        const float t = std::min(static_cast<float>(elapsed) / scaleDuration, 1.0f);
        messageDialogText->GetTransform().localScale = originalScale * (1 + t);
        messageDialogText->GetTransform().SetLocalPosition(originalPosition + RISE * t);
        co_await NextFrame();
    }
    co_await WaitSeconds(scaleDuration);
    HideObject();
}

// Puts back what ScaleAndHide stored when it began, so the next message starts from the ordinary
// size and place.
void MessageUI::HideObject() {
    messageDialogText->GetTransform().localScale = originalScale;
    messageDialogText->GetTransform().SetLocalPosition(originalPosition);
    messageDialog->SetActive(false);
}

// Makes room for the coming row first: if MESSAGE_AREA_MAX_COUNT were 50, MOST_ROWS would be 51,
// the list would be cut to 50 here and the new row would make it 51. The line is queued before the
// pool is asked, so that PlaceRow finds it even if the row comes at once.
void MessageUI::DealMessageArea(std::string line) {
    DropRowsBeyond(MOST_ROWS - 1);
    linesWithoutRow.push_back(std::move(line));
    PoolManager::GetObj(*this, GlobalConfig::PREFAB_TEXT_MESSAGE, [this](Object* row) { PlaceRow(row); });
}

void MessageUI::PlaceRow(Object* row) {
    // A line leaves the queue even when no row came; otherwise each later row would show the text
    // of the one before it.
    const std::string line = std::move(linesWithoutRow.front());
    linesWithoutRow.pop_front();
    if (!row) return;
    row->Require<Text>().SetText(line);
    row->SetParent(content.Get());
    row->transform.localScale = Vec3(1);
    if (emptyHint) emptyHint->SetActive(false);
    // Rows that were still loading could not be counted when they were asked for.
    DropRowsBeyond(MOST_ROWS);
}

// Takes rows from the front, child 0. The loop ends only because PushObj takes the row out of
// `content`, so that must stay true of the pool.
void MessageUI::DropRowsBeyond(int most) {
    while (content->ChildCount() > most)
        PoolManager::PushObj(GlobalConfig::PREFAB_TEXT_MESSAGE, content->Child(0));
}

void MessageUI::ShowMessageBox(Button* originalButton) {
    originalPosition1 = messageDialog->transform.Position();
    // Shrunk to nothing before it is activated, so that the box does not flash up at full size.
    messageDialog->transform.localScale = Vec3(0);
    messageDialog->SetActive(true);
    if (originalButton) originalButton->interactable = false;
    // The button is held as a Ref and tested at the end, as there may have been none or it may
    // have gone while the box was open.
    const auto close = [this, button = Ref(originalButton)] {
        messageDialog->SetActive(false);
        messageDialog->transform.SetPosition(originalPosition1);
        if (!button) return;
        button->interactable = true;
        spdlog::debug("MessageBox showed.");
    };
    // The tween is also the timer: its end runs `close`, so animationDuration is as long as the
    // message stays up.
    engine::Tween(*this, *messageDialog, animationDuration, engine::ease::OutElastic).Scale(Vec3(1), close);
}

// Changes only the sideways place and keeps the height, which belongs to RaiseExpandPage.
void MessageUI::MoveExpandPage(float x) {
    expandPage->SetActive(true);
    expandPage->transform.SetLocalPosition({x, expandPage->transform.LocalPosition().y, 0});
}

void MessageUI::RaiseExpandPage() {
    float y = restingY;
    if (standOn && standOn->IsShown()) {
        // The log's own bottom is where the unfolded list rests.
        const float rise = standOn->transform.WorldRect().max.y - GetTransform().WorldRect().min.y;
        // If the top of `standOn` is at 300 and the log's bottom at 100, the list goes up by 200;
        // a top below the log's bottom gives a negative rise, which counts as 0. The distance is
        // measured in the world but added to a local height, so the two scales must agree.
        y += std::max(rise, 0.0f);
    }
    const Vec3 at = expandPage->transform.LocalPosition();
    if (at.y != y) expandPage->transform.SetLocalPosition({at.x, y, 0});
}

}  // namespace game
