/*
 * Checks the lookups in the configuration lists, the cleaning of server messages for the log, and
 * the preferences that are read back after their folder is reopened. The lists are static members
 * of Config, so a test fills them before it looks anything up, and the fixture's destructor clears
 * them.
 */
#include "OnlineTest.h"
#include "platform/Preferences.h"

namespace game {
namespace {

using namespace std::chrono;
using AppRemoteConfigManagerTest = test::OnlineTest;

TEST_F(AppRemoteConfigManagerTest, LookupsTakeTheFirstExactMatchAndFallBackInOrder) {
    Config::PreADConfigList = {{{"", "nameless"}, {"Max", "early"}, {"Min", "early"}}};
    // While AdInfoVosList is unset the default comes back, although the early list already has a
    // Min.
    EXPECT_EQ(Config::GetAdconfigsInfoValue("Min", "default"), "default");
    Config::AdInfoVosList = {{{"Max", "first"}, {"Max", "second"}}};
    // Max takes the first of its two later entries and Min falls back to the early list. The
    // comparison respects case, and the empty name gets the default even though an early entry
    // bears it.
    for (const auto& [name, value] :
         {std::pair{"Max", "first"}, {"Min", "early"}, {"max", "default"}, {"", "default"}}) {
        EXPECT_EQ(Config::GetAdconfigsInfoValue(name, "default"), value) << name;
    }

    Config::AdConfigsList = {{{.zone = "ads", .display = false}, {.zone = "ads", .display = true}}};
    // A found false beats the passed default of true.
    EXPECT_FALSE(Config::GetAdconfigDisplay("ads", true));
    EXPECT_TRUE(Config::GetAdconfigDisplay("other", true));
    Config::RecommendList = {{{.url = "there", .zone = "menu"}}};
    EXPECT_EQ(Config::GetAdconfigsRecommends("menu", ""), "there");
}

TEST_F(AppRemoteConfigManagerTest, AServersMessageCannotForgeLinesOrLeakASignedText) {
    // The line break becomes a space, so the text after it cannot pass for a log entry of its own.
    EXPECT_EQ(Config::LoggableMessage("余额不足\n[error] x"), "余额不足 [error] x");
    EXPECT_LT(Config::LoggableMessage(std::string(5000, 'x')).size(), 200u);
    // Text that echoes a signed query is replaced whole, not shortened.
    EXPECT_EQ(Config::LoggableMessage("bad request: a=1&sign=0f"), "(withheld)");
}

TEST_F(AppRemoteConfigManagerTest, ThePreferencesOutliveARestart) {
    platform::Preferences::Open(folder.Path());
    EXPECT_TRUE(Config::IsAcceptPermission());
    // With nothing stored, the time reads as the epoch; the unparsable "yesterday" below ends the
    // same way.
    EXPECT_EQ(Config::LastLoginDateTime(), sys_seconds());
    const sys_seconds login(1'800'000'001s);
    Config::SetIsAcceptPermission(false);
    Config::SetLastLoginDateTime(login);

    // Opening the same folder again plays the restart: both values must come from what was stored
    // there.
    platform::Preferences::Open(folder.Path());
    EXPECT_FALSE(Config::IsAcceptPermission());
    EXPECT_EQ(Config::LastLoginDateTime(), login);
    platform::Preferences::SetString("KeyLastLoginDateTime", "yesterday");
    EXPECT_EQ(Config::LastLoginDateTime(), sys_seconds());
}

}  // namespace
}  // namespace game
