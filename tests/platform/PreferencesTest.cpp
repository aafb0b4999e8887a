/*
 * Checks that preferences reach the disk and that a file which cannot be read or written costs no
 * data. Preferences is global state, so each test begins by opening a folder of its own; opening
 * the same folder again reads the file anew and plays the part of a restart. The captured log
 * shows which failures were reported.
 */
#include <gmock/gmock.h>

#include "platform/Preferences.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

class PreferencesTest : public testing::Test {
protected:
    test::TempFolder folder;
    test::LogCapture log;
};

TEST_F(PreferencesTest, ValuesSurviveARestart) {
    Preferences::Open(folder.Path());
    Preferences::SetInt("BossId", 2'147'483'647);
    Preferences::SetString("Name", "闲野 \"1\"");
    Preferences::Open(folder.Path());

    EXPECT_EQ(Preferences::GetInt("BossId"), 2'147'483'647);
    EXPECT_EQ(Preferences::GetString("Name"), "闲野 \"1\"");
    // A text asked for as a number gives the caller's default, and the empty log below shows that
    // this is not reported.
    EXPECT_EQ(Preferences::GetInt("Name", 7), 7);
    EXPECT_EQ(Preferences::GetString("Other", "none"), "none");
    EXPECT_TRUE(Preferences::HasKey("Name"));
    EXPECT_FALSE(Preferences::HasKey("Other"));
    EXPECT_EQ(log.Text(), "");
}

TEST_F(PreferencesTest, ADamagedFileIsLoggedAndKeptInTheBackupsBeforeANewOneIsWritten) {
    // The closing brace is missing, as after a write that was cut short.
    constexpr auto DAMAGED = R"({"BossId": 20)";
    folder.Write("Preferences.json", DAMAGED);
    Preferences::Open(folder.Path());
    EXPECT_FALSE(Preferences::HasKey("BossId"));
    EXPECT_EQ(log.Count("Preferences.json"), 1);
    Preferences::SetInt("BossId", 2034);
    const std::filesystem::directory_iterator backups(folder.Path() / "Backups");
    // An empty folder gives the end iterator, which must not be dereferenced, so the test stops
    // here.
    ASSERT_NE(backups, std::filesystem::directory_iterator());
    EXPECT_EQ(folder.Read(backups->path()), DAMAGED);
    EXPECT_THAT(backups->path().filename().string(), testing::MatchesRegex("Preferences-[0-9-]+-1[.]json"));
    Preferences::Open(folder.Path());
    EXPECT_EQ(Preferences::GetInt("BossId"), 2034);
}

TEST_F(PreferencesTest, ADamagedFileThatCannotBeKeptIsNeverOverwritten) {
    // A plain file with the folder's name keeps the backup folder from being created.
    folder.Write("Backups", "a file in the folder's place");
    folder.Write("Preferences.json", "[]");
    Preferences::Open(folder.Path());
    Preferences::SetInt("BossId", 2034);
    // The new value is served from memory although the damaged file on disk stays as it was.
    EXPECT_EQ(Preferences::GetInt("BossId"), 2034);
    EXPECT_EQ(folder.Read("Preferences.json"), "[]");
    EXPECT_EQ(log.Count("[error]"), 1);
}

TEST_F(PreferencesTest, AFailedWriteIsLoggedAndTriedAgain) {
    // This folder does not exist yet, which makes the first write fail.
    const auto data = folder.Path() / "data";
    Preferences::Open(data);
    Preferences::SetInt("BossId", 2034);
    EXPECT_EQ(Preferences::GetInt("BossId"), 2034);
    EXPECT_EQ(log.Count("[error]"), 1);

    std::filesystem::create_directory(data);
    // The value is the same as before, so a setter that skipped unchanged values would leave the
    // file unwritten.
    Preferences::SetInt("BossId", 2034);
    Preferences::Open(data);
    EXPECT_EQ(Preferences::GetInt("BossId"), 2034);
}

}  // namespace
}  // namespace platform
