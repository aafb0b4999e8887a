// Idling in the real game: a start quits only once its marks are in the file, and otherwise takes them
// back and stays; a paid start charges only once they are in, and takes them back when the charge fails; it
// keeps the marks of its press; the question of the time away is answered, never just closed; the settlement
// after a paid idle doubles what drops and forgets that it was paid for. A video that the server does not
// pay for says so.
#include <fmt/format.h>

#include "SaveTest.h"
#include "character/CurrencyManager.h"
#include "character/PlayerDataManager.h"
#include "core/TimeManager.h"
#include "engine/desktop/Desktop.h"
#include "engine/ui/Button.h"
#include "fight/FightManager.h"
#include "online/AppRemoteConfigManager.h"
#include "online/CoinAndOffLineManager.h"
#include "online/GameCenter.h"
#include "playtest/Target.h"
#include "screens/DialogManager.h"

namespace game {
namespace {

namespace fs = std::filesystem;

constexpr int POINT = 1;  // six pheasants a wave, each dropping 6 gold every time
constexpr int BOSS_POINT = 101;

class Idle : public SaveTest {
protected:
    Idle() { Play("include steps/enter.play\nwait 1"); }

    static FightManager& Fights() { return Object::Find("GameLaunch")->Require<FightManager>(); }
    static PlayerData& Player() { return *PlayerDataManager::Instance().playerData; }
    void FightAt(int point) {
        DialogManager::Instance().OpenFightDialog(std::to_string(point));
        Play("tap \"挑战\"\nhidden DialogUI.fightDialog");
    }
    void OpenPage() { Play("tap \"功能\"\ntap \"离线挂机\"\nexpect CoinAndOffLineUI.offLineHert 离线伤害:"); }
    static auto Marks(const PlayerData& player) {
        return std::tie(player.IsOffLine, player.IsHighType, player.OffLineTime, player.OfflineMap,
                        player.offLineData);
    }
};

TEST_F(Idle, TheEntryAndTheStartsAskForANormalFight) {
    Play("tap \"功能\"\nhidden SettingUI.chooseButtons[1]\ntap \"功能\"");
    CoinAndOffLineManager::Instance().StartNormalType();
    Play("expect MessageUI.messageDialogText 请在怪物地图挂机");
    EXPECT_FALSE(Player().IsOffLine);

    FightAt(BOSS_POINT);
    Play("tap \"功能\"\nhidden SettingUI.chooseButtons[1]\ntap \"功能\"");
    Fights().StopFightLogic();
    FightAt(POINT);
    OpenPage();
    EXPECT_EQ(Player().OfflineMap, POINT);
    ASSERT_EQ(Player().offLineData.size(), 3u);
    EXPECT_EQ(driver.Read("CoinAndOffLineUI.offLineHert"),
              "离线伤害:" + std::to_string(static_cast<int>(Player().offLineData[0])));
    Play("shot idle_page.png");
}

TEST_F(Idle, AStartWhoseSaveFailsTakesBackItsMarksChargesNothingAndStays) {
    CurrencyManager::AddYuanBao(GameCenter::Instance(), 5);
    FightAt(POINT);
    OpenPage();
    const PlayerData before = Player();
    const fs::path obstacle = folder.Write(std::string(FILE) + ".tmp/obstacle", "");
    for (const char* start : {"免费挂机", "高效挂机"}) {
        Play(fmt::format("tap \"{}\"\nexpect MessageUI.messageDialogText 存档失败，未能开始挂机", start));
        driver.Wait(3);
        EXPECT_EQ(Marks(Player()), Marks(before)) << start;
        EXPECT_EQ(CurrencyManager::LocalYuanBaoCount, 5) << start;
    }

    fs::remove_all(obstacle.parent_path());
    const std::int64_t pressed = TimeManager::Instance().GetCurTimeStamp();
    Play("tap \"免费挂机\"");
    EXPECT_THROW(driver.Wait(2.5), playtest::GameHasQuit);
    const auto saved = Saved();
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->playerData.IsOffLine);
    EXPECT_FALSE(saved->playerData.IsHighType);
    EXPECT_EQ(saved->playerData.OfflineMap, POINT);
    EXPECT_NEAR(saved->playerData.OffLineTime, pressed, 1);
    EXPECT_EQ(saved->playerData.offLineData, before.offLineData);
}

// The service pays the day's first eleven videos. A paid start that could not save leaves both the balance
// and the videos that still pay as they were, also once the day's videos are used up.
TEST_F(Idle, APaidStartWhoseSaveFailsLeavesTheBalanceAndTheDaysVideosAlone) {
    for (int video = 0; video < 10; ++video) CurrencyManager::AddYuanBao(GameCenter::Instance(), 1);
    FightAt(POINT);
    OpenPage();
    folder.Write(std::string(FILE) + ".tmp/obstacle", "");
    const auto failedStart = [this] {
        Play("tap \"高效挂机\"\nexpect MessageUI.messageDialogText 存档失败，未能开始挂机");
        driver.Wait(3);
    };
    failedStart();
    CurrencyManager::AddYuanBao(GameCenter::Instance(), 1);
    driver.Wait(0.5);
    EXPECT_EQ(CurrencyManager::LocalYuanBaoCount, 11) << "the eleventh video pays";
    failedStart();
    driver.Wait(0.5);
    EXPECT_EQ(CurrencyManager::LocalYuanBaoCount, 11) << "past the day's videos";
}

// The charge comes after the save, so a refused one takes the marks back out of the file.
TEST_F(Idle, APaidStartThatCannotBePaidForTakesItsMarksBackAndStays) {
    CurrencyManager::AddYuanBao(GameCenter::Instance(), 1);
    FightAt(POINT);
    OpenPage();
    const PlayerData before = Player();
    Play("tap \"高效挂机\"");
    driver.Wait(3);
    EXPECT_EQ(Marks(Player()), Marks(before));
    const auto saved = Saved();
    ASSERT_TRUE(saved);
    EXPECT_FALSE(saved->playerData.IsOffLine);
    EXPECT_EQ(CurrencyManager::LocalYuanBaoCount, 1);
    Play("tap \"免费挂机\"");
    EXPECT_THROW(driver.Wait(2.5), playtest::GameHasQuit) << "a later start still works";
}

TEST_F(Idle, APaidStartChargesOnceAndKeepsTheMarksOfItsPressWhenTheFightEndsBeforeTheReply) {
    CurrencyManager::AddYuanBao(GameCenter::Instance(), 5);
    FightAt(POINT);
    OpenPage();
    const std::vector<float> estimate = Player().offLineData;
    auto& idle = CoinAndOffLineManager::Instance();
    idle.StartHighType();
    idle.StartHighType();
    Fights().StopFightLogic();
    ASSERT_EQ(FightManager::mMapID, -1);
    EXPECT_THROW(driver.Wait(3), playtest::GameHasQuit);
    EXPECT_EQ(CurrencyManager::LocalYuanBaoCount, 5 - CoinAndOffLineManager::HIGH_TYPE_PRICE);
    const auto saved = Saved();
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->playerData.IsOffLine);
    EXPECT_TRUE(saved->playerData.IsHighType);
    EXPECT_EQ(saved->playerData.OfflineMap, POINT);
    EXPECT_EQ(saved->playerData.offLineData, estimate);
}

TEST_F(Idle, TheQuestionOfTheTimeAwayIsAnsweredNotDismissed) {
    PlayerData& player = Player();
    player.IsOffLine = true;
    player.OfflineMap = POINT;
    player.offLineData = {1, 3, 3};
    player.OffLineTime = TimeManager::Instance().GetCurTimeStamp() - 4;
    DialogManager::Instance().InitOffLineDialog();
    Play("expect DialogUI.OffLineDialog");
    std::vector<std::string> controls;
    for (Button* button : playtest::FindTarget("DialogUI.OffLineDialog")->GetComponentsInChildren<Button>()) {
        if (button->GetObject().IsShown()) controls.push_back(playtest::TextOf(button->GetObject()));
    }
    EXPECT_THAT(controls, testing::UnorderedElementsAre("放弃", "领取"));
    // Until it is answered, a save keeps it for the next start, as a kill would find it.
    GameSaveManager::Instance().NormalSave();
    driver.Step();
    EXPECT_TRUE(Saved()->playerData.IsOffLine);
    Play("tap \"放弃\"\nhidden DialogUI.OffLineDialog");
    EXPECT_FALSE(player.IsOffLine);
}

TEST_F(Idle, APaidIdleSettlesWithDoubledDropsAndForgetsThatItWasPaid) {
    // One wave of six pheasants: 36 gold, and 72 when the idle was paid for.
    for (const auto& [highType, gold] : {std::pair(false, 36), std::pair(true, 72)}) {
        PlayerData& player = Player();
        player.IsOffLine = true;
        player.IsHighType = highType;
        player.OfflineMap = POINT;
        player.offLineData = {1, 3, 3};
        player.OffLineTime = TimeManager::Instance().GetCurTimeStamp() - 4;
        const int money = player.Money;
        DialogManager::Instance().InitOffLineDialog();
        Play(
            "expect DialogUI.checkPageContent 杀怪波数：1\ntap DialogUI.yesButton\nhidden "
            "DialogUI.OffLineDialog");
        EXPECT_EQ(player.Money - money, gold) << highType;
        EXPECT_FALSE(player.IsOffLine);
        EXPECT_FALSE(player.IsHighType);
    }
}

TEST_F(Idle, ThePremiumPageOffersWhatTheSwitchesAndTheGroupNumberAllow) {
    auto& manager = CoinAndOffLineManager::Instance();
    Play(
        "tap \"功能\"\ntap \"领取元宝\"\nexpect CoinAndOffLineUI.playAD\nhidden CoinAndOffLineUI.downloadAD");
    // Without the link's prefix a group number is not enough.
    for (const char* number : {CoinAndOffLineManager::NOT_SET, "12345"}) {
        manager.QQNumb = number;
        manager.OpenGoldCoinPage();
        Play("hidden CoinAndOffLineUI.jumpQQ\nhidden CoinAndOffLineUI.QQGroupText");
    }
    manager.yuanBaoADSwitch = false;
    manager.switchDownGameurl = true;
    manager.OpenGoldCoinPage();
    Play("hidden CoinAndOffLineUI.playAD\nexpect CoinAndOffLineUI.downloadAD");

    ASSERT_FALSE(AppRemoteConfigManager::UserToken.empty());
    Play("tap \"复制令牌\"\nexpect MessageUI.messageDialogText 复制成功");
    EXPECT_EQ(engine::Desktop::Clipboard(), AppRemoteConfigManager::UserToken);
}

// Grants of the developer's that the game's own count of videos never heard of: the server has paid the
// day's videos, and the one watched now pays nothing.
TEST_F(Idle, AVideoThatTheServerDoesNotPayForSaysSo) {
    for (int video = 0; video < 11; ++video) CurrencyManager::AddYuanBao(GameCenter::Instance(), 1);
    Play("wait 0.5\ntap \"功能\"\ntap \"领取元宝\"\nexpect CoinAndOffLineUI.goldCoinCount 11");
    Play("tap \"看广告\"\nexpect AdCard.countdownText\nwait 4\ntap AdCard.closeButton");
    Play("expect MessageUI.messageDialogText 更新失败\nexpect CoinAndOffLineUI.goldCoinCount 11");
}

}  // namespace
}  // namespace game
