// The log, the pop-up and the confirm panel, in the real menu scene and worked by pointer.
#include "GameTest.h"
#include "core/GlobalEvent.h"
#include "core/TimeTools.h"
#include "engine/input/Pointer.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "playtest/Target.h"
#include "screens/MessageManager.h"
#include "screens/MessageUI.h"

namespace game {
namespace {

using playtest::FindTarget;
using testing::EndsWith;

// Runs the real menu scene and checks its message log, pop-up and confirm panel through what is
// shown, where it lies and what a pointer would hit. Tests call Enter themselves, so one can add
// lines before the scene exists. Lines go in through MessageManager and come back out as the rows
// of the log. Questions are sent as global events, and the actions they carry record what ran.
class MenuScene : public test::GameTest {
protected:
    void Enter() { Play("include steps/enter.play"); }

    // Without their time of day.
    static std::vector<std::string> Rows() {
        // A row begins with "[HH:MM:SS] ", which is 1 + 8 + 2 = 11 characters. A shorter row would
        // make substr throw.
        std::vector<std::string> rows;
        for (Object* row : FindTarget("MessageUI.content")->Children())
            rows.push_back(playtest::TextOf(*row).substr(11));
        return rows;
    }

    // Both ends count: AddLines(10, 60) adds 51 lines. The returned texts can be compared directly
    // with Rows.
    static std::vector<std::string> AddLines(int first, int last) {
        std::vector<std::string> lines;
        for (int i = first; i <= last; ++i) MessageManager::Add(lines.emplace_back(std::to_string(i)));
        return lines;
    }

    static bool PopupIsShown() { return FindTarget("MessageUI.messageDialog")->IsShown(); }
};

// The line is added before the menu scene is entered, so it must be kept until there is a log to
// show it, with the time of its adding.
TEST_F(MenuScene, LogShowsEarlyLinesWithTheDevicesTime) {
    const std::string time = TimeTools::GetLocalFormattedTime(TimeTools::DeviceLocalTime());
    MessageManager::Add("早");
    Enter();
    EXPECT_EQ(driver.Read("MessageUI.messageTextLine"), "[" + time + "] 早");
    EXPECT_EQ(driver.Read("MessageUI.content/0"), "[" + time + "] 早");
}

TEST_F(MenuScene, LogKeepsTheLatest51LinesInOrderAndReusesItsRows) {
    Enter();
    // These all wait for the row's prefab, but the label does not.
    AddLines(1, 9);
    // Together with the nine before, 60 lines have been added; the limit of 51 pushes out 1 to 9
    // and leaves 10 to 60.
    const auto expected = AddLines(10, 60);
    EXPECT_THAT(driver.Read("MessageUI.messageTextLine"), EndsWith(" 60"));
    driver.Step();
    EXPECT_EQ(Rows(), expected);

    const auto objects = [] {
        return engine::Stage::Get().Root().GetComponentsInChildren<Component>().size();
    };
    // Counted once the log is full. Another 140 lines must then leave the number of components on
    // the stage unchanged, which holds only if old rows are used again and not piled up.
    const auto before = objects();
    AddLines(61, 149);
    const auto latest = AddLines(150, 200);
    EXPECT_EQ(Rows(), latest);
    EXPECT_EQ(objects(), before);
}

TEST_F(MenuScene, ExpandedLogFollowsNewLinesUnlessScrolledBack) {
    Enter();
    AddLines(1, 30);
    // Here unExpandButton unfolds the log and expandButton folds it again.
    Play("tap MessageUI.unExpandButton");
    auto& view = *FindTarget("MessageUI.content")->GetComponentInParents<ScrollView>();
    const auto inView = [&](int row) {
        return view.GetTransform().WorldRect().Contains(
            view.content->Child(row).transform.WorldRect().Center());
    };
    MessageManager::Add("新");
    EXPECT_TRUE(inView(30));
    EXPECT_FALSE(inView(0));

    // Far more notches than the list is long, so the view ends at its top; the next line must not
    // pull it back down.
    driver.Send({.kind = engine::InputEvent::Kind::Wheel,
                 .position = view.GetTransform().WorldRect().Center(),
                 .notches = 99});
    MessageManager::Add("更新");
    EXPECT_TRUE(inView(0));

    Play("tap MessageUI.expandButton");
    // The folded page is moved out past the left edge of the screen, so its right side lies below
    // zero.
    EXPECT_LT(view.GetTransform().WorldRect().max.x, 0);
}

TEST_F(MenuScene, TheUnfoldedLogLeavesEveryButtonOfTheFightAndThePanelsFree) {
    Enter();
    AddLines(1, 30);
    // The log closes the open panel to show itself; a panel opened over it hides it, buttons and all.
    Play("tap \"背包\"\ntap MessageUI.unExpandButton");
    Play("hidden BagUI.backPackExpand\nexpect MessageUI.expandPage");
    // Tapping 整理 proves that the log does not cover the bag. Once the bag is closed the log is
    // back, and 收起 can fold it.
    Play("tap \"背包\"\ntap \"整理\"\ntap \"背包\"\ntap \"收起\"\nexpect MessageUI.unExpandPage");
    // A tap fails on a covered button.
    Play("walk 1\ntap \"挑战\"\nexpect Canvas/Fight/Hud/Leave\ntap MessageUI.unExpandButton\ntap \"撤离\"");
    Play("hidden Canvas/Fight");
}

TEST_F(MenuScene, TheMiniMapAndTheUnfoldedLogOpenedInAFightLieOverTheFighters) {
    Enter();
    AddLines(1, 30);
    Play("walk 1\ntap \"挑战\"\nwait 1");
    Object& foe = *FindTarget("Canvas/Fight/Enemies/0/0");
    Object& me = *FindTarget("Canvas/Fight/Friends/0");
    // What is met first, where a window lies over a card, is the window.
    const auto onTop = [](Object& card, const char* window) {
        Object& over = *FindTarget(window);
        // The middle of the overlap is tested. If card and window do not overlap there is no hit,
        // and the check fails instead of passing for nothing.
        const engine::Rect both = card.transform.WorldRect().Intersect(over.transform.WorldRect());
        const Object* hit = both.IsEmpty() ? nullptr : engine::Pointer::Hit(both.Center());
        return hit && hit->IsWithin(over);
    };
    Play("tap MiniMapUI.MiniMapBtn\nexpect MiniMapUI.MiniMapDialog");
    EXPECT_TRUE(onTop(foe, "MiniMapUI.MiniMapDialog"));
    EXPECT_TRUE(onTop(me, "MiniMapUI.MiniMapDialog"));
    Play("tap MiniMapUI.closeBtn\ntap MessageUI.unExpandButton\nexpect MessageUI.expandPage");
    EXPECT_TRUE(onTop(me, "MessageUI.expandPage"));
    // It stands on the fight's buttons, which stay free, and rests on the folded line's place without a
    // fight.
    const auto bottom = [] { return FindTarget("MessageUI.expandPage")->transform.WorldRect().min.y; };
    // Taken while the fight is on, because the buttons are gone when the bottom is compared with
    // it again after the retreat.
    const float buttonsTop = FindTarget("Canvas/Fight/Hud")->transform.WorldRect().max.y;
    EXPECT_GE(bottom(), buttonsTop);
    Play("tap \"撤离\"\nhidden Canvas/Fight\nexpect MessageUI.expandPage");
    EXPECT_LT(bottom(), buttonsTop);
}

TEST_F(MenuScene, PopupTakesNoClicksAndHoldsItsButtonForASecond) {
    Enter();
    // The button sits under the pop-up and hides itself when clicked, so its disappearance shows
    // that the click went through the box.
    Object& below =
        AddToCanvas(R"(<Object prefab="Widgets/GoldButton" label="下面" at="0 300" onClick="hide:."/>)");
    auto& tab = FindTarget("Canvas/Tabs/Row/Bag")->Require<Button>();
    MessageManager::DialogMessage("存档成功！", tab);
    driver.Wait(0.5);
    Play("expect MessageUI.messageDialog 存档成功！");
    driver.TapAt(FindTarget("MessageUI.messageDialog")->transform.WorldRect().Center());
    EXPECT_FALSE(below.IsShown());

    // The tab handed to DialogMessage is locked while the pop-up lasts, so tapping it must not
    // open the bag.
    driver.TapAt(tab.GetTransform().WorldRect().Center());
    EXPECT_FALSE(FindTarget("Canvas/Bag/Panel")->IsShown());
    // A second pop-up takes over the box, and is cut short when the first one ends.
    MessageManager::DialogMessage("第二条");
    // The waits add up to 0.9 seconds since the first message, still inside its second. The next
    // 0.1 ends it, although the second message has had only about half a second, and unlocks the
    // tab.
    driver.Wait(0.4);
    EXPECT_TRUE(PopupIsShown());
    EXPECT_FALSE(tab.interactable);
    driver.Wait(0.1);
    EXPECT_FALSE(PopupIsShown());
    EXPECT_TRUE(tab.interactable);
}

TEST_F(MenuScene, PopupTextCanGrowAndRiseAndIsPutBack) {
    Enter();
    auto& view = FindTarget("Canvas/Messages")->Require<MessageUI>();
    FindTarget("MessageUI.messageDialog")->SetActive(true);
    engine::Transform& text = FindTarget("MessageUI.messageDialogText")->transform;
    // The routine is started by hand on a box switched on by hand, without DialogMessage. After
    // 1.5 seconds the text stands at double size and 500 up; by 2.1 the box is hidden and both
    // values are reset for the next message.
    view.StartRoutine(view.ScaleAndHide());
    driver.Wait(1.5);
    EXPECT_EQ(text.localScale.x, 2);
    EXPECT_EQ(text.LocalPosition().y, 500);
    driver.Wait(0.6);
    EXPECT_FALSE(PopupIsShown());
    EXPECT_EQ(text.localScale.x, 1);
    EXPECT_EQ(text.LocalPosition().y, 0);
}

TEST_F(MenuScene, ConfirmPanelRunsOnlyTheLatestActionAndOnlyWhenConfirmed) {
    Enter();
    std::string done;
    const auto ask = [&](const std::string& question) {
        // The question is captured by copy because the action runs after ask has returned. Each
        // action appends its own question, so done shows which ones ran, and how often.
        GlobalEvent::DispatchEvent(EventDefine::SECONDCONFIRM,
                                   {question, std::function([&done, question] { done += question; })});
    };
    // An event without a question or an action must not open the panel.
    GlobalEvent::DispatchEvent(EventDefine::SECONDCONFIRM);
    EXPECT_FALSE(FindTarget("SecondConfirmPanel.SecondConfirmObj")->IsShown());

    ask("甲");
    EXPECT_EQ(FindTarget("\"背包\""), nullptr) << "the panel must cover the tabs";
    Play("tap \"取消\"\nhidden SecondConfirmPanel.SecondConfirmObj");
    ask("乙");
    ask("丙");
    Play("expect SecondConfirmPanel.TextTips 丙\ntap \"确认\"\nhidden SecondConfirmPanel.SecondConfirmObj");
    // Cancelling dropped 甲 and asking 丙 replaced 乙. Had the actions piled up, the text would be
    // longer than 丙.
    EXPECT_EQ(done, "丙");
}

}  // namespace
}  // namespace game
