// The title screen's refusals and failures. The roads that go well are playtests.
#include "SaveTest.h"
#include "engine/ui/Button.h"
#include "online/AppRemoteConfigManager.h"
#include "online/CoinAndOffLineManager.h"
#include "online/LoadGameManager.h"
#include "platform/LocalStore.h"
#include "platform/Settings.h"
#include "playtest/Target.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Drives the login scene by play scripts and by direct button calls, then checks the labels, the
// log and the save file in the test's own folder. The constructor puts a local store behind
// StoreSdk, which tests can tell to fail its next request. File cases write the content first and
// then bring up the page that judges it. Cases about remote values go through RestartWith, because
// the managers have to be built again to take them in.
class Login : public SaveTest {
protected:
    Login() {
        // The raw pointer is taken before the move, since the unique_ptr is empty afterwards.
        // StoreSdk owns the store from then on, so the pointer serves only while that store is in
        // use.
        auto made = std::make_unique<platform::LocalStore>();
        store = made.get();
        platform::StoreSdk::Use(std::move(made));
    }

    // The two seconds after the pop-up give a wrongly accepted creation time to change the scene,
    // so the check that LoginScene is still active means something.
    void ExpectCreationRefused(const std::string& popup) {
        Play("tap LoadGameUI.createStartButton\nexpect LoadGameUI.messageDialog " + popup + "\nwait 2");
        EXPECT_EQ(engine::Scenes::Get().Active(), "LoginScene");
    }

    // Starts the login scene afresh, as if the launch had brought these remote values.
    void RestartWith(std::vector<AdInfoVoModel> values) {
        // The values must be in place before the scene loads. Both managers are destroyed first so
        // that none of their earlier state, such as numbers already read, survives into the new
        // launch.
        AppRemoteConfigManager::AdInfoVosList = std::move(values);
        LoadGameManager::Instance().GetObject().Destroy();
        CoinAndOffLineManager::Instance().GetObject().Destroy();
        engine::Scenes::Get().Load("LoginScene");
        driver.Wait(1);
    }

    platform::LocalStore* store;
};

// Each case must give its notice and leave the file byte for byte as it was, so a damaged or
// foreign save is never overwritten just by being looked at.
TEST_F(Login, SaysWhatIsWrongWithTheFile) {
    const std::string sound = Enciphered(FullRecord());
    SaveData foreign = FullRecord();
    foreign.playerData.TapID = "Local";
    SaveData unsound = FullRecord();
    unsound.playerData.Level = 99;
    // The first five contents fail as files: nothing at all, one byte short, the first 16 bytes
    // missing, an enciphered empty text, and 16 bytes over the size limit. The last two decipher
    // well and fail on what the record says.
    const std::pair<std::string, const char*> cases[] = {
        {"", "损坏"},
        {sound.substr(0, sound.size() - 1), "损坏"},
        {sound.substr(16), "损坏"},
        {platform::crypto::AsText(AESEncrypt::EncryptData({})), "损坏"},
        {std::string(AESEncrypt::MAX_FILE_BYTES + 16, 'x'), "损坏"},
        {Enciphered(unsound), "损坏"},
        {Enciphered(foreign), "其他账号"},
    };
    Play("include steps/choose.play\nhidden LoadGameUI.notice");
    for (const auto& [content, notice] : cases) {
        folder.Write(FILE, content);
        // Closing the page and pressing start again makes the game look at the new content; the
        // notice of the case before would otherwise still stand.
        Play(std::string("tap Canvas/Choose/Close\ntap \"开始游戏\"\nexpect LoadGameUI.notice ") + notice);
        EXPECT_TRUE(folder.Read(FILE) == content);
    }
    // Only the record with level 99 gets as far as the check of its values, and it is reported
    // once.
    EXPECT_EQ(log.Count("Level is 99"), 1);
}

// A plain file named Backups stands where the folder must go, so nothing can be put aside.
// Creation must then be refused, or the old save would be lost.
TEST_F(Login, AFileThatIsNotThisAccountsIsPutAsideBeforeANewCharacterReplacesIt) {
    folder.Write(FILE, "an earlier one");
    const fs::path obstacle = folder.Write("Backups", "a file in the folder's place");
    Play("include steps/choose.play");
    ExpectCreationRefused("备份失败");

    // Both are put aside in the same second.
    fs::remove(obstacle);
    ASSERT_TRUE(GameSaveManager::SetSaveAside());
    SaveData foreign = FullRecord();
    foreign.playerData.TapID = "another";
    folder.Write(FILE, Enciphered(foreign));
    // Invoking the button directly spends no time on a pointer tap, which keeps the second backup
    // within the second of the first.
    playtest::FindTarget("LoadGameUI.createStartButton")->Require<Button>().onClick.Invoke();
    Play("scene MenuScene\nwait 31");

    // The path of the former obstacle is now the backup folder. Had both backups taken the same
    // name, one would have replaced the other and the set would hold a single content.
    std::set<std::string> kept;
    for (const auto& entry : fs::directory_iterator(obstacle)) kept.insert(folder.Read(entry.path()));
    EXPECT_TRUE((kept == std::set<std::string>{"an earlier one", Enciphered(foreign)}));
    EXPECT_EQ(Saved()->playerData.Name, "小骷髅");
}

TEST_F(Login, AFileThatCannotBeReadJustNowStaysWhereItIs) {
    // Unlike missing permissions, a link to itself stops even root.
    const fs::path file = folder.Write(FILE, "");
    fs::remove(file);
    // Opening the link fails because it resolves to itself without end. That is an unreadable
    // file, not a missing one, so creation must not treat the place as free.
    fs::create_symlink(file, file);
    Play("include steps/choose.play\nexpect LoadGameUI.notice 暂时无法读取");
    ExpectCreationRefused("无法读取");
    EXPECT_TRUE(fs::is_symlink(file));

    fs::remove(file);
    folder.Write(FILE, Enciphered(FullRecord()));
    // The page was opened while the file was unreadable, yet the press finds the character now
    // there. Creation therefore judges the file at the press, not by the earlier notice.
    ExpectCreationRefused("已有角色");
    Play("expect LoadGameUI.loadPartName 阿青\ntap LoadGameUI.loadButton\nscene MenuScene");
    EXPECT_EQ(Live().playerData.Level, 60);
}

// Both labels must give back the whole name, tags included; read as markup, it would shrink to 青
// in red.
TEST_F(Login, ANameIsNeverMarkup) {
    SaveData save = FullRecord();
    save.playerData.Name = "<color=#FF0000>青</color>";
    folder.Write(FILE, Enciphered(save));
    Play("include steps/choose.play");
    EXPECT_EQ(driver.Read("LoadGameUI.loadPartName"), save.playerData.Name);
    EXPECT_EQ(driver.Read("LoadGameUI.slotSummary"), save.playerData.Name);
}

TEST_F(Login, ANameThatShowsNothingIsRefusedAndWhatShowsNothingInsideOneIsDropped) {
    Play("include steps/choose.play");
    // The names are made of spaces, zero-width and direction characters, fillers, control
    // characters, and combining marks or selectors with nothing to attach to.
    for (const char* name :
         {"", "  ", "\u3000\u200B", "\u200D\u202E\u00AD\u2060", "\u115F\u1160\u3164\uFFA0",
          "\u2800\u180E\u2028\u2029", "\x01\x7F\u0085\t", "\u0301\u20DD", "\uFE0F\U000E0041"}) {
        driver.Type("LoadGameUI.myInputField", name);
        ExpectCreationRefused("请输入角色名字");
    }
    // Seven characters at most, as the field allows.
    driver.Type("LoadGameUI.myInputField", "\u0301阿\u200D青 e\u0301");
    Play("tap LoadGameUI.createStartButton\nscene MenuScene");
    // Of the seven code points typed, the leading accent and the joiner inside are dropped. The
    // space and the accent on the e stay, which leaves five.
    EXPECT_EQ(Live().playerData.Name, "阿青 e\u0301");
    EXPECT_EQ(log.Count("[error]"), 0);
}

TEST_F(Login, DoublePressesLogInOnceAndStartPlayOnce) {
    const auto button = [](const char* field) { return &playtest::FindTarget(field)->Require<Button>(); };
    Play("scene LoginScene");
    // No step follows press 0, so presses 0 and 1 fall in the same frame; the other six come a
    // frame apart, while the login is under way or done.
    for (int press = 0; press < 8; ++press) {
        button("LoadGameUI.launchGame")->onClick.Invoke();
        if (press > 0) driver.Step();
    }
    Play("tap LoadGameUI.StartGameButton\nwait 1\nhidden LoadGameUI.startPage");
    EXPECT_EQ(log.Count("Logged in with the store"), 1);

    button("LoadGameUI.createStartButton")->onClick.Invoke();
    // A second creation would put a new record in place of the first, so saveData must compare
    // equal after the second press.
    const auto first = SaveDataManager::Instance().saveData;
    button("LoadGameUI.createStartButton")->onClick.Invoke();
    EXPECT_EQ(SaveDataManager::Instance().saveData, first);
}

TEST_F(Login, AfterACancelOrAFailedProfileTheButtonStillWorks) {
    Play("scene LoginScene\nwait 1");
    store->FailNext({platform::StoreSdk::CANCELLED, "cancelled"});
    Play("tap LoadGameUI.launchGame\nwait 1\nhidden LoadGameUI.startPage");
    EXPECT_EQ(log.Count("登录取消"), 1);

    Play("tap LoadGameUI.launchGame");
    // The failure is set after the tap, when the login request has already gone out, so it meets
    // the profile request that follows.
    store->FailNext({1, "no profile"});
    Play("wait 1\nhidden LoadGameUI.startPage\nhidden LoadGameUI.LoginError");
    EXPECT_EQ(log.Count("encounter exception:1 message:no profile"), 1);
    Play("tap LoadGameUI.launchGame\nexpect LoadGameUI.startPage");
}

TEST_F(Login, AFailedServerLoginOrAnEmptyOpenIdLeavesOnlyTheWayOut) {
    Play("scene LoginScene");
    // Nothing is expected to listen at the substitute address, so the server login fails at once.
    // The exchange keeps the real address, which is put back below so that the second error can
    // only come from the account.
    const std::string address = std::exchange(AppRemoteConfigManager::CommonBaseUrl, "http://127.0.0.1:1/");
    Play("tap LoadGameUI.launchGame\nexpect LoadGameUI.LoginError");

    AppRemoteConfigManager::CommonBaseUrl = address;
    platform::Settings::Load(IDLEWILD_ASSETS "/ProductConfig.json",
                             folder.Write("nobody.json", R"({"StoreAccount": ""})"));
    RestartWith({});
    Play("tap LoadGameUI.launchGame\nexpect LoadGameUI.LoginError\nhidden LoadGameUI.startPage");
    EXPECT_THROW(Play("tap LoadGameUI.errorQuit\nwait 2"), playtest::GameHasQuit);
}

TEST_F(Login, AStoredLoginPassesMalformedRemoteValuesButNotTheVersionGate) {
    Play("include steps/choose.play");
    // No button is pressed here, as the stored login leads to the start page by itself. "99999x"
    // is not a whole number and does not close the gate, 7 is taken over, and 9999999999 is beyond
    // a 32-bit int, so the maximum stays 100.
    RestartWith({{"SwitchVersionCode", "99999x"}, {"YuanBaoNum", "7"}, {"MaxYuanBaoNum", "9999999999"}});
    Play("expect LoadGameUI.startPage\nhidden LoadGameUI.LowVersionPanel");
    EXPECT_EQ(CoinAndOffLineManager::Instance().yuanBaoNumber, 7);
    EXPECT_EQ(CoinAndOffLineManager::Instance().maxYuanBaoNumber, 100);

    RestartWith({{"SwitchVersionCode", "99999"}});
    Play("expect LoadGameUI.LowVersionPanel\nhidden LoadGameUI.startPage");
    EXPECT_THROW(Play("tap \"退出游戏\"\nwait 0.1"), playtest::GameHasQuit);
}

}  // namespace
}  // namespace game
