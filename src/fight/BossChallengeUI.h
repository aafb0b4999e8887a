// The boss page of the feature menu: two tabs of bosses to pay for and fight at once, and a tab of every
// boss with the time until it is back at its marker, where a teleport takes the avatar to it while the
// ring 18001 is worn. The remaining time is shown anew every 1.1 s while that tab is open.
#pragma once

#include <cstdint>

#include "core/EngineTypes.h"

namespace engine {
class ToggleGroup;
}

namespace game {

class FightManager;

class BossChallengeUI : public Component {
public:
    void Declare(Fields& fields) override;
    void Start() override;

    // Each time the page opens: the teleport is shown only while that ring is worn.
    void CheckSRingsResult(int SpRing1Attr);
    void InitCountdownInfo(int idx);
    void startCountDown();
    void TransButtonClick();
    void SpecialBossButtonClick();
    void RareBossButtonClick();
    void BossCountdownButtonClick();
    // After a teleport or a paid challenge: the page closes and the feature tab is left unmarked.
    void ClosePage();

    Ref<Object> BossBG;
    Ref<engine::ToggleGroup> countDownToggleGroup;
    Ref<Toggle> specialBossToggle;
    Ref<Toggle> rareBossToggle;
    Ref<Toggle> bossCountdownToggle;
    Ref<Object> bossChallengePanel;
    Ref<Object> bossChallengeContent;
    Ref<Object> bossCountdownPanel;
    Ref<Object> bossCountdownContent;
    Ref<Text> mapName;
    Ref<Image> mapImage;
    Ref<Image> bossImage;
    Ref<Text> bossName;
    Ref<Text> bossCountdown;
    Ref<Button> transButton;
    Ref<FightManager> fightManager;
    int bossId = -1;
    int timerIdx = 0;
    std::int64_t tempTime = 0;
    RoutineHandle timeRoutine;

private:
    Routine CountdownTimer();
    void BindTab(Toggle& toggle, void (BossChallengeUI::*open)());
};

}  // namespace game
