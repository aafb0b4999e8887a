// The fight-entry dialog and the boss page in the real menu scene: a wave point's fight, a boss that is
// refused while it is away and offered again once it is back, and a paid challenge that pays once.
#include "GameTest.h"
#include "character/CurrencyManager.h"
#include "character/SaveDataManager.h"
#include "core/TimeManager.h"
#include "engine/scene/Time.h"
#include "fight/BossChallengeManager.h"
#include "fight/BossChallengeUI.h"
#include "fight/BossItem.h"
#include "fight/FightManager.h"
#include "screens/DialogManager.h"

namespace game {
namespace {

// Opens the fight dialog by point id and the boss page by its tab, presses their buttons through
// play scripts, and reads the outcome from FightManager's static state, the save and the currency
// count. The fixture enters the menu scene before each test. A started fight leaves that static
// state set, so a test calls Stop before it opens the dialog or the tab again.
constexpr int BOSS_POINT = 101;  // boss 2027, back 10 minutes after a fight
constexpr int BOSS = 2027;

class FightEntry : public test::GameTest {
protected:
    FightEntry() { Play("include steps/enter.play\nwait 1"); }

    static FightManager& Manager() { return Object::Find("GameLaunch")->Require<FightManager>(); }
    static void Open(int mongenId) { DialogManager::Instance().OpenFightDialog(std::to_string(mongenId)); }
    void Stop() {
        Manager().StopFightLogic();
        driver.Step();
    }
};

TEST_F(FightEntry, AWavePointFightsAndTheDialogClosesEitherWay) {
    Open(1);
    Play(
        "expect DialogUI.bossName 山鸡\nexpect DialogUI.mongenImageBG\nhidden DialogUI.bossImageBG\n"
        "hidden DialogUI.countDownPart\nshot fight_entry.png\ntap \"挑战\"\nhidden DialogUI.fightDialog");
    EXPECT_TRUE(FightManager::mFightLogic);
    EXPECT_EQ(FightManager::mMapID, 1);
    Stop();

    // Stop has ended the first fight, so mFightLogic can be true below only if leaving the dialog
    // started another.
    Open(1);
    Play("tap \"撤离\"\nhidden DialogUI.fightDialog");
    EXPECT_FALSE(FightManager::mFightLogic);
}

TEST_F(FightEntry, ABossIsRefusedWhileAwayAndOfferedAgainWithoutANewCountdown) {
    auto& bosses = BossChallengeManager::Instance();
    Open(BOSS_POINT);
    Play("expect DialogUI.bossImageBG\ntap \"挑战\"\nhidden DialogUI.fightDialog");
    EXPECT_EQ(FightManager::mFightType, FightType::BossFight);
    const std::int64_t back = SaveDataManager::Instance().saveData->bossCountdown.at(BOSS);
    // The save keeps the moment of return, not the time left: a fight begun at 5000 stores 5600.
    EXPECT_EQ(back, TimeManager::Instance().GetCurTimeStamp() + 600);
    Stop();

    Open(BOSS_POINT);
    // The expected text ends at the tens of seconds, so a countdown anywhere from 00:09:59 to
    // 00:09:50 fits and the test does not hang on the exact frame.
    Play("hidden DialogUI.challengeButton\nexpect DialogUI.bossCountDown 00:09:5");
    engine::Time::Advance(600);
    Play(
        "wait 1.2\nexpect DialogUI.challengeButton\n"
        "hidden DialogUI.countDownPart\ntap \"挑战\"");
    EXPECT_EQ(FightManager::mFightType, FightType::BossFight);
    // The clock has passed the old return time, so a countdown begun by this second fight would
    // store a value about 600 higher.
    EXPECT_EQ(SaveDataManager::Instance().saveData->bossCountdown.at(BOSS), back) << "no new countdown";
    EXPECT_TRUE(bosses.CheckBossCountdown(BOSS));
}

TEST_F(FightEntry, TheBossPageListsBossesAndClosesLeavingTheTabsRight) {
    Play(
        "tap \"功能\"\ntap \"首领挑战\"\nexpect BossChallengeUI.bossChallengePanel\nwait 0.5\n"
        "expect BossItem.bossName 招财貔貅\nhidden BossChallengeUI.transButton\nshot bosses.png\n"
        "tap \"刷新倒计时\"\nexpect BossChallengeUI.bossCountdownPanel\ntap \"金冠鸡王\"\n"
        "expect BossChallengeUI.bossCountdown 已刷新\ntap BossChallengeUI.BossBG/Close");
    Play("hidden BossChallengeUI.BossBG\nexpect SettingUI.settingButtonChoose");

    // A paid challenge: however often it is pressed while the server weighs it, it pays once.
    const Owner watch;
    CurrencyManager::AddYuanBao(watch, 10);
    Play("wait 2\ntap \"首领挑战\"\ntap \"特殊首领\"\nwait 0.5");
    ASSERT_EQ(CurrencyManager::LocalYuanBaoCount, 10);
    // The price is read from this row after the page has closed, so the object must outlive the
    // closing.
    auto& row = Object::Find("Canvas")->GetComponentsInChildren<BossItem>().front()->GetObject();
    int paid = 0;
    // Attached only after the ten have arrived, so that paid leaves out that grant and counts just
    // the changes that follow the presses.
    CurrencyManager::balanceChanged.AddListener(watch, [&] { ++paid; });
    const std::string press = "tap BossItem.bossChallenge";
    Play(press + "\n" + press + "\nwait 2");
    EXPECT_EQ(FightManager::mFightType, FightType::BossFight);
    EXPECT_EQ(paid, 1);
    // The price comes from the row itself: at a price of 4, one payment leaves 6 and a second
    // would leave 2.
    EXPECT_EQ(CurrencyManager::LocalYuanBaoCount, 10 - row.Require<BossItem>().spendYuanBaoCount);
    Play("hidden BossChallengeUI.BossBG\nexpect SettingUI.settingUnSelect\nhidden SettingUI.settingSelect");
    Stop();
    Play("tap \"功能\"\nexpect SettingUI.settingButtonChoose");
}

}  // namespace
}  // namespace game
