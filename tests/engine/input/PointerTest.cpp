/*
 * Input events are sent to small canvases, and the names of the clicked buttons are collected to
 * show who received each tap. Covered are the choice of the topmost target, the wider reach of
 * small buttons, presses that are broken off, and scrolling. The last test polls Input directly
 * instead.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using Kind = InputEvent::Kind;

constexpr Vec2 MIDDLE = SCREEN_SIZE / 2.0f;

// Makes its object transparent to taps from the middle of the screen rightwards.
class LeftHalfOnly : public Component, public HitFilter {
public:
    bool IsRaycastLocationValid(Vec2 point) const override { return point.x < MIDDLE.x; }
};

class PointerTest : public test::EngineTest {
protected:
    // Each button notes its object's name when it is clicked.
    Object& Show(std::string_view xml) {
        Object& canvas = BuildOnCanvas(xml);
        for (Button* button : canvas.GetComponentsInChildren<Button>()) {
            button->onClick.AddListener(listener, [this, button] { clicks += button->GetObject().name; });
        }
        return canvas;
    }
    std::string ClickAt(Vec2 fromMiddle) {
        Tap(MIDDLE + fromMiddle);
        // Empties the notes, so each result holds the clicks since the last look.
        return std::exchange(clicks, "");
    }

    Owner listener;
    std::string clicks;
};

TEST_F(PointerTest, ATapReachesWhatIsOnTop) {
    // Raised comes first in the tree but lies on top by its layer. Deaf and Veil swallow taps
    // without a click, while Toast, drawn over everything on its layer, lets them through as it
    // isn't solid.
    Object& canvas = Show(R"(<Object name="Raised" size="200" at="0 300" layer="1"><Button/></Object>
        <Object name="Back" anchor="stretch"><Button/></Object>
        <Object name="Deaf" size="200" at="0 -300"><Button interactable="false"/></Object>
        <Object name="Veil" size="200"><Image solid="true"/></Object>
        <Object name="Toast" anchor="stretch"><Image flat="#FFFFFF"/></Object>)");
    EXPECT_EQ(ClickAt({0, 300}), "Raised");
    EXPECT_EQ(ClickAt({0, -300}), "");
    EXPECT_EQ(ClickAt({50, 0}), "");
    canvas.Child("Veil")->AddComponent<LeftHalfOnly>();
    // The filter turns this point down, so the tap falls through Veil to Back; at -50 Veil still
    // blocks it.
    EXPECT_EQ(ClickAt({50, 0}), "Back");
    EXPECT_EQ(ClickAt({-50, 0}), "");
}

TEST_F(PointerTest, ASmallControlReachesBeyondItsEdgesButNotIntoItsNeighbour) {
    Show(R"(<Object name="Back" anchor="stretch"><Button/></Object>
        <Object name="Minus" size="50"><Button/></Object>
        <Object name="Plus" size="50" at="50 0"><Button/></Object>)");
    EXPECT_EQ(ClickAt({0, 0}), "Minus");
    // Minus ends at 25 and Plus covers 25 to 75. The point 30 is close to Minus but inside Plus,
    // which wins.
    EXPECT_EQ(ClickAt({30, 0}), "Plus");
    // This is 25 beyond the edge of Plus and still counts; 45 beyond, at 120, goes to Back.
    EXPECT_EQ(ClickAt({100, 0}), "Plus");
    EXPECT_EQ(ClickAt({120, 0}), "Back");
}

TEST_F(PointerTest, APressIsNoClickOnceItsButtonHasGoneOrAFingerJoins) {
    // Each of these happens between press and release. The fourth moves the button, which reaches
    // 100 to either side, out from under the pointer.
    const std::function<void(Object&)> interruptions[] = {
        [](Object& button) { button.Destroy(); },
        [](Object& button) { button.SetActive(false); },
        [](Object& button) { button.EndUseOfTree(); },
        [](Object& button) { button.transform.anchoredPosition.x = 300; },
        [this](Object&) {
            Send({.kind = Kind::TouchBegan, .finger = 1});
            Send({.kind = Kind::TouchBegan, .finger = 2});
        },
    };
    for (const auto& interrupt : interruptions) {
        Object& canvas = Show(R"(<Object name="A" size="200"><Button/></Object>)");
        Send({.kind = Kind::Down, .position = MIDDLE});
        interrupt(canvas.Child(0));
        Send({.kind = Kind::Up, .position = MIDDLE});
        canvas.Destroy();
        clicks += ".";
    }
    // One dot per round and no letter: none of the five ended in a click.
    EXPECT_EQ(clicks, ".....");
}

TEST_F(PointerTest, AClickStopsAtTheHandlerThatDestroysItsObject) {
    // Two buttons share the object, so a tap would note "A" twice if the second still ran after
    // the first had destroyed it.
    Object& button = Show(R"(<Object name="A" size="200"><Button/><Button/></Object>)").Child(0);
    button.Require<Button>().onClick.AddListener(listener, [&] { button.Destroy(); });
    EXPECT_EQ(ClickAt({0, 0}), "A");
}

TEST_F(PointerTest, AListTakesDragsFromItsRowsAndClipsTheirTaps) {
    Show(
        R"(<Object size="400"><ScrollView content="Rows"/><Object name="Rows" size="400 0"><Column fit="true"/>
        <Object name="A" size="400"><Button/></Object><Object name="B" size="400"><Button/></Object>
        </Object></Object>)");
    // The list ends 200 below the middle; its rows go on further but are cut off there.
    EXPECT_EQ(ClickAt({0, -250}), "");
    // A move of 10 still counts as a tap, while one of 150 scrolls. A click from that longer drag
    // would show up before "B" below.
    Drag(MIDDLE, MIDDLE + Vec2(0, 10));
    EXPECT_EQ(std::exchange(clicks, ""), "A");
    Drag(MIDDLE, MIDDLE + Vec2(0, 150));
    EXPECT_EQ(ClickAt({0, -100}), "B");
}

TEST_F(PointerTest, PollersSeeEachPressAndKeyForOneFrame) {
    Input& input = Input::Get();
    input.Push({.kind = Kind::Key, .key = Key::Space});
    // Both presses are queued before any frame runs. Each must get a frame to itself, or a poller
    // would miss the first.
    for (const float x : {10.0f, 20.0f}) {
        input.Push({.kind = Kind::Down, .position = {x, 0}});
        input.Push({.kind = Kind::Up, .position = {x, 0}});
    }
    for (const float x : {10.0f, 20.0f}) {
        Step();
        EXPECT_TRUE(input.PointerWentDown());
        EXPECT_EQ(input.PointerPosition().x, x);
        EXPECT_EQ(input.KeyWentDown(Key::Space), x == 10);
    }
    Step();
    EXPECT_FALSE(input.PointerWentDown());
}

}  // namespace
}  // namespace engine
