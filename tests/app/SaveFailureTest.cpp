// Saves that cannot be written, as the player meets them: the manual save says so each time, the saves that
// nobody waits for say so once in a run of failures, and quitting after a failed save asks first.
#include "SaveTest.h"
#include "online/GameCenter.h"
#include "support/SmallDisk.h"

namespace game {
namespace {

namespace fs = std::filesystem;

constexpr auto NOTICE = "存档失败，请检查存储空间";
constexpr auto FAILED = "加密保存失败：";

class SaveFailure : public SaveTest {
protected:
    SaveFailure() { Play("include steps/enter.play"); }

    // Less than a save of the new character needs, as on a full disk.
    static test::SmallDisk FullDisk() { return test::SmallDisk(256); }
    // A folder where the save's temporary file would go stops the write at its first step.
    fs::path Obstacle() { return folder.Write(std::string(FILE) + ".tmp/obstacle", ""); }

    static bool PopupShown() { return Object::Find("Canvas/Popup") != nullptr; }
    // Steps until the log holds that many failed saves; the autosave comes every 30 s.
    void StepUntilFailures(int count) {
        for (int frame = 0; frame < 60 * 35 && log.Count(FAILED) < count; ++frame) driver.Step();
        ASSERT_EQ(log.Count(FAILED), count);
    }
};

TEST_F(SaveFailure, TheManualSaveSaysEachFailureAndNothingOfARefusal) {
    Play("tap \"功能\"");
    {
        const auto disk = FullDisk();
        Play("tap SettingUI.chooseButtons[8]\nexpect MessageUI.messageDialogText " + std::string(NOTICE));
    }
    const fs::path obstacle = Obstacle();
    Play(
        "hidden MessageUI.messageDialog\ntap SettingUI.chooseButtons[8]\nexpect "
        "MessageUI.messageDialogText " +
        std::string(NOTICE));
    EXPECT_EQ(log.Count(FAILED), 2);
    EXPECT_FALSE(fs::exists(folder.Path() / FILE));

    // A character without a name is never saved, and that is not a failure.
    Live().playerData.Name.clear();
    Play("hidden MessageUI.messageDialog\ntap SettingUI.chooseButtons[8]\nwait 0.1");
    EXPECT_FALSE(PopupShown());
    Live().playerData.Name = "小骷髅";
    fs::remove_all(obstacle.parent_path());
    Play("tap SettingUI.chooseButtons[8]\nexpect MessageUI.messageDialogText 存档成功！");
}

TEST_F(SaveFailure, OnlyTheFirstFailingAutosaveOfARunSaysIt) {
    {
        const auto disk = FullDisk();
        StepUntilFailures(1);
        EXPECT_TRUE(PopupShown());
        EXPECT_EQ(driver.Read("MessageUI.messageDialogText"), NOTICE);
        StepUntilFailures(2);
        EXPECT_FALSE(PopupShown());
    }
    // Once a save has worked, the next failure is news again.
    for (int frame = 0; frame < 60 * 35 && !fs::exists(folder.Path() / FILE); ++frame) driver.Step();
    ASSERT_TRUE(Saved());
    const fs::path obstacle = Obstacle();
    StepUntilFailures(3);
    EXPECT_TRUE(PopupShown());
}

TEST_F(SaveFailure, QuittingAfterAFailedSaveAsksFirst) {
    const fs::path obstacle = Obstacle();
    const std::string asks = "expect SecondConfirmPanel.TextTips 存档失败，仍要退出吗？";
    Play("tap \"功能\"\ntap SettingUI.chooseButtons[0]\n" + asks +
         "\nshot quit_unsaved.png\ntap \"取消\"\nwait 1");
    // Closing the window asks the same.
    GameCenter::Instance().SaveAndQuit();
    Play(asks);
    EXPECT_THROW(Play("tap \"确认\"\nwait 1"), playtest::GameHasQuit);
}

}  // namespace
}  // namespace game
