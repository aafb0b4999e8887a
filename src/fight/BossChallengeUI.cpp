/*
 * Runs the boss page: its toggles switch between the paid lists and the countdown list, and a
 * coroutine writes the time left for the chosen boss. Start registers the page with the managers
 * and opens the first tab; from then on tab changes go through BossChallengeManager, which calls
 * back into InitCountdownInfo when an entry is picked. bossId keeps the teleport's goal, while
 * timerIdx and tempTime are shared with the coroutine. startCountDown replaces a running
 * coroutine, so no two write the label at once.
 */
#include "fight/BossChallengeUI.h"

#include <spdlog/spdlog.h>

#include "character/EquipDataManager.h"
#include "config/CsvDataMgr.h"
#include "config/GlobalConfig.h"
#include "core/ResourceManager.h"
#include "core/TimeManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "fight/BossChallengeManager.h"
#include "fight/FightManager.h"
#include "screens/SettingUI.h"
#include "screens/UIManager.h"
#include "world/TransmitManager.h"

namespace game {

// Start uses the toggles, the panels and the teleport button without a null check, so these must
// be bound before it runs.
void BossChallengeUI::Declare(Fields& fields) {
    fields("BossBG", BossBG);
    fields("countDownToggleGroup", countDownToggleGroup);
    fields("specialBossToggle", specialBossToggle);
    fields("rareBossToggle", rareBossToggle);
    fields("bossCountdownToggle", bossCountdownToggle);
    fields("bossChallengePanel", bossChallengePanel);
    fields("bossChallengeContent", bossChallengeContent);
    fields("bossCountdownPanel", bossCountdownPanel);
    fields("bossCountdownContent", bossCountdownContent);
    fields("mapName", mapName);
    fields("mapImage", mapImage);
    fields("bossImage", bossImage);
    fields("bossName", bossName);
    fields("bossCountdown", bossCountdown);
    fields("transButton", transButton);
}

void BossChallengeUI::Start() {
    UIManager::Instance().bossChallengeUI = this;
    // Set before a tab opens: the manager builds no countdown entries and places no challenge rows
    // without the page.
    BossChallengeManager::Instance().bossChallengeUI = this;
    if (Object* launch = Object::Find("GameLaunch")) fightManager = launch->GetComponent<FightManager>();
    BindTab(*specialBossToggle, &BossChallengeUI::SpecialBossButtonClick);
    BindTab(*rareBossToggle, &BossChallengeUI::RareBossButtonClick);
    BindTab(*bossCountdownToggle, &BossChallengeUI::BossCountdownButtonClick);
    transButton->onClick.SetListener(*this, [this] { TransButtonClick(); });
    bossChallengePanel->SetActive(false);
    bossCountdownPanel->SetActive(false);
    // A toggle that is already on has no change to report, so its tab is opened directly;
    // otherwise switching it on runs the listener bound above.
    if (specialBossToggle->IsOn()) {
        SpecialBossButtonClick();
    } else {
        specialBossToggle->SetOn(true);
    }
}

void BossChallengeUI::BindTab(Toggle& toggle, void (BossChallengeUI::*open)()) {
    toggle.onValueChanged.SetListener(*this, [this, &toggle, open](bool on) {
        toggle.SetOn(on);
        // The tab being left does nothing, because the one being opened sets both panels.
        if (on) (this->*open)();
    });
}

void BossChallengeUI::SpecialBossButtonClick() {
    bossChallengePanel->SetActive(true);
    bossCountdownPanel->SetActive(false);
    BossChallengeManager::Instance().InitBossChallenge(1);
}

void BossChallengeUI::RareBossButtonClick() {
    bossChallengePanel->SetActive(true);
    bossCountdownPanel->SetActive(false);
    BossChallengeManager::Instance().InitBossChallenge(2);
}

void BossChallengeUI::BossCountdownButtonClick() {
    bossChallengePanel->SetActive(false);
    bossCountdownPanel->SetActive(true);
    BossChallengeManager::Instance().InitBossCountdownList();
}

void BossChallengeUI::InitCountdownInfo(int idx) {
    bossId = idx;
    const MonsterConfig* row = CsvDataMgr::MonsterTable.GetMonsterConfig(idx);
    if (!row) return;
    mapName->SetText(BossChallengeManager::GetMapNameById(row->map));
    mapImage->sprite = nullptr;
    const std::string icon = GlobalConfig::PathMonsterIcon + std::to_string(row->icon);
    spdlog::debug("icon Path: {}", icon);
    ResourceManager::Instance().LoadInto(*bossImage, icon);
    bossName->SetText(row->Name);
    // Set before the restart, because the new coroutine takes its boss from here.
    timerIdx = idx;
    startCountDown();
}

void BossChallengeUI::startCountDown() {
    // The label belongs to the countdown tab, so calls made while another tab is selected start
    // nothing.
    if (!bossCountdownToggle->IsOn()) return;
    timeRoutine.Stop();
    timeRoutine = StartRoutine(CountdownTimer());
}

// A newly chosen boss has its time read at once; later passes judge by the value of the pass
// before. When a read gives 0, that pass still shows it as a countdown and the next one shows the
// boss as back. After that the stamp is not read again until the boss changes or the coroutine
// restarts.
Routine BossChallengeUI::CountdownTimer() {
    int shown = 0;
    auto& bosses = BossChallengeManager::Instance();
    // Hiding the panel or the page ends the loop at its next pass, so reopening needs
    // startCountDown again.
    while (bossCountdownPanel->IsShown() && BossBG->IsShown()) {
        std::int64_t left = tempTime;
        if (timerIdx != shown) {
            shown = timerIdx;
            spdlog::debug("切换");
            left = tempTime = bosses.GetCountdownById(timerIdx);
        }
        if (left <= 0) {
            bossCountdown->SetText("已刷新");
        } else {
            tempTime = bosses.GetCountdownById(timerIdx);
            bossCountdown->SetText("刷新倒计时：" + TimeManager::GetCountdownString(tempTime));
        }
        co_await TimeManager::Instance().WaitFor1;
    }
}

void BossChallengeUI::CheckSRingsResult(int SpRing1Attr) {
    // The coroutine ended while the page was hidden, so opening the page starts it anew.
    startCountDown();
    transButton->GetObject().SetActive(
        EquipDataManager::Instance().GetWorn(GlobalConfig::SpecialRingType, SpRing1Attr) != nullptr);
}

void BossChallengeUI::TransButtonClick() {
    TransmitManager::Instance().TransmitToBossPos(bossId);
    ClosePage();
}

void BossChallengeUI::ClosePage() {
    timeRoutine.Stop();
    if (auto& settings = UIManager::Instance().settingUI) settings->CloseBossPage();
}

}  // namespace game
