// The cloud save and the save points, against the embedded service. The whole road is a playtest.
#include "SaveTest.h"
#include "online/AppRemoteConfigManager.h"
#include "online/CloudArchiveManager.h"
#include "online/CloudArchiveUI.h"
#include "online/CloudDotManager.h"
#include "online/CoinAndOffLineManager.h"
#include "online/LoadGameManager.h"
#include "online/RewardAdManager.h"

namespace game {
namespace {

namespace fs = std::filesystem;

class CloudSave : public SaveTest {
protected:
    static constexpr auto COPY = "Saves/CloudSave/PlayerData.save";

    // Starts at the login scene's start page with no character entered, so the restores below are
    // judged by the files and by what the panel shows.
    CloudSave() { Play("scene LoginScene\ntap LoadGameUI.launchGame\nexpect LoadGameUI.startPage"); }
    // These two are static and outlive the test; a video left unfinished would otherwise reach
    // into the next one.
    ~CloudSave() override {
        RewardAdManager::IsLoading = false;
        RewardAdManager::OnRewardCallback = nullptr;
    }

    static CloudArchiveUI& Panel() { return *CloudArchiveManager::Instance().cloudArchiveUI.Get(); }
    static CloudDotManager& Dots() { return CloudDotManager::Instance(); }

    // Returns -1 if no answer came, which sets that apart from a count of 0. The callback writes
    // to a local variable, so the wait has to outlast the answer.
    int PointsOnServer() {
        int points = -1;
        Dots().GetCloudDotNum([&](int held) { points = held; });
        driver.Wait(0.5);
        return points;
    }
    // One request for each point, then a single wait for all of them to arrive.
    void GivePoints(int points) {
        for (int point = 0; point < points; ++point) Dots().EditCloudDot(1, {});
        driver.Wait(0.5);
    }
    // Opens the panel on the copy that is there now, and lets the count arrive.
    void OpenPanel() {
        Panel().LoadCloudArcInfo();
        Panel().InitCloudArcInfoPanel();
        driver.Wait(0.5);
    }
    // The wait afterwards gives the popup time to go, so that the next check does not meet the old
    // text.
    void ExpectPopup(const std::string& text) {
        Play("expect LoadGameUI.messageDialog " + text + "\nwait 1.5");
    }
    // The downloaded copy's remote values with this cap on save points.
    static void CapPoints(int cap) {
        // Replaces the whole list, so the cap is the one remote value left.
        AppRemoteConfigManager::AdInfoVosList = {
            {.adType = "MaxDownLoadDotNum", .appKey = std::to_string(cap)}};
    }
};

TEST_F(CloudSave, OnlyASoundCopyOfThisAccountIsOfferedAndRestored) {
    const std::string local = Enciphered(FullRecord());
    folder.Write(FILE, local);
    SaveData foreign = FullRecord();
    // The copy is whole and can be deciphered; the account in it is all that is wrong.
    foreign.playerData.TapID = "another";
    const std::string sound = Enciphered(FullRecord());
    // With a point at hand, a refusal cannot be put down to the lack of one.
    GivePoints(1);
    // In turn a copy cut short by three bytes, one of another account, and an empty file.
    for (const std::string& copy : {sound.substr(0, sound.size() - 3), Enciphered(foreign), std::string()}) {
        folder.Write(COPY, copy);
        OpenPanel();
        EXPECT_EQ(driver.Read("CloudArchiveUI.CloudArcInfoText"), "暂无存档");
        Play("hidden CloudArchiveUI.CoverCloudArcBtn\nhidden CloudArchiveUI.LackADPointTip");
        // Even when pressed by other means.
        GameSaveManager::Instance().CoverLocalData();
        ExpectPopup("读取失败");
        // Compared inside EXPECT_TRUE, which keeps the enciphered bytes out of a failure message.
        EXPECT_TRUE(folder.Read(FILE) == local);
        EXPECT_EQ(PointsOnServer(), 1);
    }
    // A copy that is absent gets a message of its own, unlike one that is there but cannot be
    // used.
    fs::remove(folder.Path() / COPY);
    GameSaveManager::Instance().CoverLocalData();
    ExpectPopup("云存档不存在！");
}

TEST_F(CloudSave, ARestoreCostsAPointThatTheServerTookAndASecondPressDoesNothing) {
    SaveData restored = FullRecord();
    restored.playerData.Name = "云中客";
    restored.playerData.Level = 33;
    const std::string copy = Enciphered(restored);
    folder.Write(COPY, copy);

    OpenPanel();
    EXPECT_EQ(driver.Read("CloudArchiveUI.CloudArcInfoText"), "昵称：云中客\n等级：33");
    // The copy is sound, so its name and level are listed, but without a point the tip takes the
    // place of the restore button.
    Play("expect CloudArchiveUI.LackADPointTip\nhidden CloudArchiveUI.CoverCloudArcBtn");
    GameSaveManager::Instance().CoverLocalData();
    ExpectPopup("存档点数不足！");
    EXPECT_FALSE(fs::exists(folder.Path() / FILE));

    // Two points rather than one, so that a second charge would show: after the tap and the direct
    // call below, 1 must be left, not 0.
    GivePoints(2);
    OpenPanel();
    Play("hidden CloudArchiveUI.LackADPointTip\nexpect CloudArchiveUI.ADPointText 2");
    Play("tap CloudArchiveUI.CoverCloudArcBtn");
    GameSaveManager::Instance().CoverLocalData();
    EXPECT_FALSE(fs::exists(folder.Path() / FILE));  // not before the server has taken the point
    ExpectPopup("读取云存档成功！");
    EXPECT_TRUE(folder.Read(FILE) == copy);
    // A restore uses the downloaded copy up; the next one needs a new download.
    EXPECT_FALSE(fs::exists(folder.Path() / COPY));
    EXPECT_EQ(PointsOnServer(), 1);
    Play("hidden CloudArchiveUI.CloudArcInfoPanel\nexpect CloudArchiveUI.ADPointText 1");

    // The start page reads the restored file, not the panel's earlier summary.
    Play(
        "tap LoadGameUI.StartGameButton\nexpect LoadGameUI.loadPartName 云中客\nexpect "
        "LoadGameUI.loadPartLevel 33");
}

TEST_F(CloudSave, TheLocalSaveThatARestoreReplacesIsKeptInTheBackups) {
    SaveData foreign = FullRecord();
    // The local save belongs to another account, so overwriting it without a backup would lose
    // that player's progress.
    foreign.playerData.TapID = "another";
    const std::string local = Enciphered(foreign);
    folder.Write(FILE, local);
    const std::string copy = Enciphered(FullRecord());
    folder.Write(COPY, copy);
    GivePoints(1);
    OpenPanel();
    Play("tap CloudArchiveUI.CoverCloudArcBtn");
    ExpectPopup("读取云存档成功！");
    EXPECT_TRUE(folder.Read(FILE) == copy);
    std::vector<std::string> kept;
    for (const auto& entry : fs::directory_iterator(folder.Path() / "Backups")) {
        kept.push_back(folder.Read(entry.path()));
    }
    // Equal to a list of one: exactly one backup, holding the old file byte for byte.
    EXPECT_TRUE(kept == std::vector{local});
}

TEST_F(CloudSave, ARestoreThatCannotBeWrittenGivesThePointBackAndLeavesTheLocalSave) {
    SaveData older = FullRecord();
    older.playerData.Level = 7;
    const std::string local = Enciphered(older);
    folder.Write(COPY, Enciphered(FullRecord()));
    // Given once for both rounds, like the copy above. The second round can run only if the first
    // returned the point and kept the copy.
    GivePoints(1);
    // No folder for the save; then a folder where the new file would first be written.
    const std::pair<const char*, bool> obstacles[] = {{"Saves/LocalSave", false},
                                                      {"Saves/LocalSave/PlayerData.save.tmp/x", true}};
    for (const auto& [obstacle, withLocal] : obstacles) {
        // Clears the first round's obstacle, a plain file in the place of the folder.
        fs::remove_all(folder.Path() / "Saves/LocalSave");
        folder.Write(obstacle, "in the way");
        // Only the second round can have a local save, since in the first there is no folder to
        // hold it.
        if (withLocal) folder.Write(FILE, local);
        OpenPanel();
        Play("tap CloudArchiveUI.CoverCloudArcBtn");
        ExpectPopup("读取失败");
        EXPECT_EQ(PointsOnServer(), 1);
        EXPECT_TRUE(fs::exists(folder.Path() / COPY));
        Play("expect CloudArchiveUI.ADPointText 1");
        if (withLocal) {
            EXPECT_TRUE(folder.Read(FILE) == local);
        }
        // The Backups folder may exist, but a restore that failed must leave nothing in it.
        EXPECT_FALSE(fs::exists(folder.Path() / "Backups") && !fs::is_empty(folder.Path() / "Backups"));
    }
    EXPECT_EQ(log.Count("The downloaded save was not restored"), 2);
}

TEST_F(CloudSave, ASpendReportsTrueOnlyOnceTheServerHasConfirmedIt) {
    std::string heard;
    const auto note = [&](bool spent) { heard += spent ? "spent;" : "refused;"; };
    Dots().SubCloudDotNum(note);
    driver.Wait(0.5);
    EXPECT_EQ(heard, "refused;");

    GivePoints(1);
    Dots().SubCloudDotNum(note);
    // One step is too short for the server's answer, so a success reported straight from the press
    // would be caught here.
    driver.Step();
    EXPECT_EQ(heard, "refused;");
    driver.Wait(0.5);
    EXPECT_EQ(heard, "refused;spent;");
    EXPECT_EQ(PointsOnServer(), 0);
}

TEST_F(CloudSave, AVideoEarnsAPointOnlyWhenWatchedAndWithinTheCaps) {
    CapPoints(2);
    // Closed at once, the video earns nothing. The second one is left to run for 3.2 seconds
    // before it is closed and earns the point.
    Play("tap CloudArchiveUI.AddADPointBtn\nexpect Canvas/AdCard\ntap Canvas/AdCard/Frame/Close\nwait 1");
    EXPECT_EQ(PointsOnServer(), 0);

    Play("tap CloudArchiveUI.AddADPointBtn\nexpect Canvas/AdCard\nwait 3.2\ntap Canvas/AdCard/Frame/Close");
    ExpectPopup("当前存档点数：1/20");
    Play("expect CloudArchiveUI.ADPointText 1\nhidden Canvas/AdCard");

    // Points held count against the cap, as well as points earned today.
    GivePoints(1);
    // Under a cap of 2, the point earned and the point given make 2 held, while just 1 was earned
    // today: the message is about the points held. Under a cap of 1 the one earned today reaches
    // it as well, and the daily message takes precedence.
    Play("tap CloudArchiveUI.AddADPointBtn");
    ExpectPopup("当前存档点数量已达上限");
    CapPoints(1);
    Play("tap CloudArchiveUI.AddADPointBtn");
    ExpectPopup("当日存档点获取数量已达上限");
    Play("hidden Canvas/AdCard");
    // One earned and one given; the two refused presses added nothing.
    EXPECT_EQ(PointsOnServer(), 2);
}

// With a limit of 1 the first press is at the limit and goes through to the server. It fails, but
// it counts, so the second press is above the limit.
TEST_F(CloudSave, DownloadsAreRefusedAboveTheDailyLimitNotAtIt) {
    CoinAndOffLineManager::Instance().maxDownloadADNum = 1;
    Play("tap CloudArchiveUI.LoadCloudArcBtn");
    ExpectPopup("云存档下载失败，请重试！");  // nothing was uploaded
    Play("tap CloudArchiveUI.LoadCloudArcBtn");
    ExpectPopup("本日云存档下载次数达到上限！");
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Kept apart from CloudSave, whose constructor goes to the login scene; an upload needs a
// character in play.
class CloudUpload : public SaveTest {};

TEST_F(CloudUpload, AnUploadSavesFirstAndACharacterThatMayNotBeSavedSendsNothing) {
    Play("include steps/enter.play");
    const std::string name = Live().playerData.Name;
    // A character without a name may not be saved, so the upload has to stop before anything is
    // sent, and without a message.
    Live().playerData.Name.clear();
    GameSaveManager::Instance().UploadCloudSave();
    Play("wait 1\nhidden MessageUI.messageDialog");
    EXPECT_EQ(log.Count("上传成功"), 0);

    Live().playerData.Name = name;
    // Changed in memory alone. Finding level 7 in the downloaded copy proves that the upload wrote
    // the save first.
    Live().playerData.Level = 7;
    GameSaveManager::Instance().UploadCloudSave();
    Play("expect MessageUI.messageDialog 云存档上传成功！");
    // Empty until the callback runs, so a missing answer differs from a failed one.
    std::string downloaded;
    GameSaveManager::Instance().DownloadCloud([&](bool ok) { downloaded = ok ? "ok" : "failed"; });
    driver.Wait(1);
    ASSERT_EQ(downloaded, "ok");
    EXPECT_TRUE(folder.Read("Saves/CloudSave/PlayerData.save") == folder.Read(FILE));
    EXPECT_EQ(LoadGameManager::LoadCloudSave()->playerData.Level, 7);
}

}  // namespace
}  // namespace game
