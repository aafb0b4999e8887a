// The verbs, on a page of the shared widgets.
#include "../app/GameTest.h"
#include "engine/scene/Scheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "playtest/Target.h"

namespace playtest {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

// Lays a page over the login scene, with an input field, a dropdown, a list whose buttons hide
// themselves, a disabled button and one that quits. Play runs a script against it and returns what
// its print lines gave.
class Verbs : public test::GameTest {
protected:
    Verbs() {
        Play("scene LoginScene");
        // The page has no margin and covers the title's own controls. Content gets twelve equal
        // rows as children 0 to 11, and the last row is child 12.
        AddToCanvas(R"(
            <Object name="Page" prefab="Widgets/Window" margin="0">
              <Object name="Name" prefab="Widgets/InputField" text="旧名" at="0 700"/>
              <Object name="Choice" prefab="Widgets/Dropdown" at="0 540"/>
              <Object name="List" prefab="Widgets/ScrollList" anchor="center" size="600 400">
                <Object name="Content" anchor="stretch-top">
                  <Column fit="true"/>
                  <Repeat count="12" prefab="Widgets/JadeButton" label="一 行" onClick="hide:."/>
                  <Object prefab="Widgets/RedButton" label="末行" onClick="hide:."/>
                </Object>
              </Object>
              <Object name="Off" prefab="Widgets/GoldButton" label="停用" at="0 -400"/>
              <Object name="Exit" prefab="Widgets/RedButton" label="退出" quits="true" at="0 -600"/>
            </Object>)");
        FindTarget("Page/Off")->Require<engine::Button>().interactable = false;
        FindTarget("Page/Choice")->Require<engine::Dropdown>().SetOptions({"甲", "乙"});
        auto& exit = FindTarget("Page/Exit")->Require<engine::Button>();
        // Makes the button really end the game, so a press by the monkey would not go unnoticed.
        exit.onClick.AddListener(exit, [] { engine::Engine::Get().Quit(); });
    }
};

// A caption that several controls share picks the first one shown: tapping "一 行" hides child 0,
// and child 1 still has the same text. A path can also start from a field, as in
// ScrollView.content/1. The text to type is the rest of the line, with its spaces.
TEST_F(Verbs, ReachControlsByCaptionPathFieldAndIndex) {
    EXPECT_EQ(Play(R"(type Canvas/Page/Name 新 名字
                      print Canvas/Page/Name
                      tap "末行"
                      hidden Canvas/Page/List/Content/12
                      tap "一 行"
                      hidden ScrollView.content/0
                      expect ScrollView.content/1 一 行
                      tap Canvas/Page/Choice
                      tap "乙"
                      print Dropdown.label)"),
              "新 名字\n乙\n");
}

TEST_F(Verbs, FailWithTheLineAndTheReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"tap LoadGameUI.launchGame", "is covered by Canvas/Page"},
        {"tap Canvas/Page/Off", "is disabled"},
        {"tap Canvas/Page/Name/Placeholder", "is hidden"},
        {"expect Canvas/Page/Off 启用", "reads \"停用\""},
        {"expect Canvas/Nowhere", "does not exist"},
        {"hidden Canvas/Page", "is shown"},
        {"hidden LoadGameUI.misspelt", "no scene-bound field"},
        {"type Canvas/Page/Choice 甲", "not an input field"},
        {"wait soon", "not a number"},
        {"dance", "unknown verb"},
        {"same never.png Canvas/Page", "the last shot was not never.png"},
    };
    for (const auto& [line, reason] : cases) {
        const std::string script = std::string("# first\n") + line;
        EXPECT_THAT([&] { Play(script); },
                    ThrowsMessage<LineFailure>(AllOf(HasSubstr("line 2"), HasSubstr(reason))));
    }
    // Falls due after half a second, inside the wait of one second, so an exception from the
    // game's own callback has to fail the script.
    engine::Invoke(*FindTarget("Page"), 0.5, [] { throw std::runtime_error("on purpose"); });
    EXPECT_THAT([&] { Play("wait 1"); },
                ThrowsMessage<LineFailure>(HasSubstr("an exception ended a callback")));
}

TEST_F(Verbs, SameFindsTheScreenWithinATargetAsInTheLastShot) {
    const std::string shot = (folder.Path() / "page.png").string();
    const std::string same = "same " + shot + " Canvas/Page/Name\n";
    // Line 3 finds the name as it was; line 5, after it changed, does not.
    EXPECT_THAT(
        [&] {
            Play("shot " + shot + "\ntap \"末行\"\n" + same + "type Canvas/Page/Name 另一个名字\n" + same);
        },
        ThrowsMessage<LineFailure>(
            AllOf(HasSubstr("line 5"), HasSubstr("pixels within Canvas/Page/Name differ from the shot"))));
    EXPECT_TRUE(std::filesystem::exists(shot));
}

TEST_F(Verbs, MonkeyUsesTheControlsButNeverQuits) {
    Play("monkey 7 120");
    // Not both of the first two rows are left, so the monkey did press something. Play returning
    // at all shows that it did not quit.
    EXPECT_FALSE(FindTarget("Page/List/Content/0")->IsShown() &&
                 FindTarget("Page/List/Content/1")->IsShown());
    // Tapped on purpose, the same button does end the game, and Play reports that with an
    // exception of its own type.
    EXPECT_THROW(Play("tap Canvas/Page/Exit\ntap Canvas/Page/Exit"), GameHasQuit);
}

TEST_F(Verbs, BackClosesWhatCoversTheTitleOrSaysWhatIsLeft) {
    // The message lists the captions that could still be tapped, but leaves out the button that
    // quits.
    EXPECT_THAT([&] { Play("back"); },
                ThrowsMessage<LineFailure>(AllOf(HasSubstr("nothing closes what is shown"),
                                                 HasSubstr("\"一 行\""), Not(HasSubstr("退出")))));
    // A notice that can only be acknowledged, over the page, which has gained a close button.
    AddToCanvas(R"(<Object prefab="Widgets/CloseButton" onClick="hide:/Canvas/Page"/>)");
    // The notice's only button hides the object two levels above it: its parent is the window, and
    // the window's parent is the notice.
    AddToCanvas(R"(
        <Object name="Notice" prefab="Widgets/Dim">
          <Object prefab="Widgets/Window" anchor="center" size="800 500">
            <Object prefab="Widgets/JadeButton" label="收下" anchor="bottom" onClick="hide:../.."/>
          </Object>
        </Object>)");
    // A single back closes both layers, the notice by its button and the page by its close button.
    // The title's button, covered at first, can then be tapped.
    Play("back\nhidden Canvas/Notice\nhidden Canvas/Page\ntap LoadGameUI.launchGame");
}

}  // namespace
}  // namespace playtest
