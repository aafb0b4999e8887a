// The treasure panel: a box's kind, and by the state of its dig the dig button with the hoe it needs, the
// time left, or the reward with its take button. It acts on the box whose boss it was opened for, so a
// countdown or a take button can only ever finish that box.
//
// Sits on an object that is shown when the menu scene loads; only its panel is hidden.
#pragma once

#include <string_view>

#include "core/EngineTypes.h"

namespace game {

class TreasureUI : public Component {
public:
    void Declare(Fields& fields) override;
    // Registers with TreasureManager, binds the buttons and sends "LOADMAPOK".
    void Start() override;

    // Shows the panel on the box at that boss, as its record now stands.
    void Init(int bossId);
    void UpdateDigStatusUI(int digStatus);
    // Counts the shown box's dig down once a second, and shows its reward at the end.
    void UpdateCountDownUI();
    // "获得:" + text + "x" + count.
    void UpdateGiftResultUI(std::string_view text, long long count);
    // The reward of the box at that boss, and what the take button hands out.
    void ShowGift(int bossId);
    void TakeGift(int bossId);
    // Hides the panel and stops the countdown; a dig goes on.
    void ClosePanel();
    void ResetUI();

    Ref<Object> TreasurePanelBG;
    // Handed over by the map manager. The boxes find the parents of the map now shown by name, since
    // a hand-over may come before the map has arrived.
    Ref<Object> TreasuresParent;
    Ref<Object> monsterParent;
    Ref<Button> CloseBtn;
    Ref<Text> title;
    Ref<Image> icon;
    Ref<Object> UnCollected;
    Ref<Image> HoeIcon;
    Ref<Button> CollectionBtn;
    Ref<Object> Collecting;
    Ref<Text> CollectinCountdown;
    Ref<Button> CollectingBtn;
    Ref<Object> Collected;
    Ref<Text> GetTreasureText;
    Ref<Button> GetGiftBtn;

private:
    Routine CountDown(int bossId);

    int shownBoss = 0;
    // Whether the amount shown last is gold; otherwise it is experience.
    bool giftIsGold = false;
    RoutineHandle countdown;
};

}  // namespace game
