/*
 * Loads a file of defaults and an optional file of overrides, then reads the merged settings back
 * by type. The settings are global, so each test loads its own first. A refused file must leave
 * the earlier settings whole and must not show its values in the error.
 */
#include <gmock/gmock.h>

#include "platform/Settings.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

class SettingsTest : public testing::Test {
protected:
    test::TempFolder folder;
    // Uses folder in its initializer and so has to be declared after it.
    std::filesystem::path defaults = folder.Write("defaults.json", R"({"Salt": "sea", "Url": "", "Id": 3})");
};

TEST_F(SettingsTest, OverridesReplaceOnlyTheirOwnKeys) {
    Settings::Load(defaults, folder.Write("own.json", R"({"Url": "http://a/", "Id": 4.5})"));
    EXPECT_EQ(Settings::Text("Salt"), "sea");
    EXPECT_EQ(Settings::Text("Url"), "http://a/");
    EXPECT_EQ(Settings::Number("Id"), 4.5);
    EXPECT_THROW(Settings::Text("Id"), std::runtime_error);
    EXPECT_THROW(Settings::Number("Other"), std::runtime_error);
}

TEST_F(SettingsTest, ABadFileGivesOneLineWithoutItsValuesAndChangesNothing) {
    Settings::Load(defaults, std::nullopt);
    // The number 987654 marks a value in these files, and no message may contain it. The key with
    // a line break must come out escaped, which keeps the message on one line.
    const std::pair<const char*, const char*> cases[] = {
        {"", "malformed JSON in line 1"},
        {"{\n\"Salt\": \"987654\n}", "malformed JSON in line 2"},
        {R"({"Id": 987654e999})", "too large"},
        {R"(["987654"])", "not a JSON object"},
        {R"({"Id": 9, "Sa\nlt": "987654"})", R"(no setting "Sa\nlt")"},
        {R"({"Id": "987654"})", R"("Id" must be a number)"},
        {R"({"Salt": 987654})", R"("Salt" must be a text)"},
        {R"({"Salt": ["987654"]})", R"("Salt" is neither)"},
    };
    for (const auto& [content, reason] : cases) {
        const auto own = folder.Write("own.json", content);
        EXPECT_THAT([&] { Settings::Load(defaults, own); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("own.json"), HasSubstr(reason),
                                                            Not(HasSubstr("987654")), Not(HasSubstr("\n")))));
        // One case sets "Id" to 9 before its bad key; still reading 3 shows that a file is not
        // applied in part.
        EXPECT_EQ(Settings::Number("Id"), 3);
    }
    EXPECT_THAT([&] { Settings::Load(defaults, folder.Path() / "absent.json"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("absent.json")));
}

}  // namespace
}  // namespace platform
