/*
 * Operates toggles, sliders, dropdowns, input fields and scroll views through simulated taps,
 * drags, keys and text, and checks the values they report. Controls are built from XML on a canvas
 * and touched at screen points, with the origin at the bottom left of a screen of 1080 by 1920.
 * Listeners collect the reported changes, so a test also shows which actions must stay silent.
 * Moving or resizing a control in the XML therefore means recomputing the points that touch it.
 */
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Kind = InputEvent::Kind;

class ControlsTest : public test::EngineTest {
protected:
    template <class T>
    T& Make(std::string_view xml) {
        // Throws when the XML holds no such component, so a typing error ends the test here.
        return *BuildOnCanvas(xml).GetComponentsInChildren<T>().at(0);
    }
    // Ten rows of 200 in a view of 400, in the middle of the screen.
    ScrollView& MakeList() {
        return Make<ScrollView>(R"(<Object size="400"><ScrollView content="Rows"/>
            <Object name="Rows" anchor="stretch-top"><Column fit="true"/><Repeat count="10" size="400 200"/>
            </Object></Object>)");
    }
    void Type(const char* text) { Send({.kind = Kind::Text, .text = text}); }
    void Press(Key key) { Send({.kind = Kind::Key, .key = key}); }

    Owner listener;
};

TEST_F(ControlsTest, AGroupKeepsOneToggleOnAndOnlyChangesFire) {
    Object& canvas = BuildOnCanvas(R"(
        <Object name="A" size="200"><Toggle group=".." isOn="true" onMark="Mark"/><Object name="Mark"/></Object>
        <Object name="B" size="200" at="300 0"><Toggle group=".."/></Object><ToggleGroup/>)");
    std::string changes;
    for (Toggle* toggle : canvas.GetComponentsInChildren<Toggle>()) {
        // The toggle is captured by value, because the loop variable is gone by the time the
        // listener runs.
        toggle->onValueChanged.AddListener(
            listener, [&, toggle](bool on) { changes += toggle->GetObject().name + (on ? "+" : "-"); });
    }
    // A is on and the group keeps one on, so this tap changes nothing. The next one turns A off
    // and B on, in that order.
    Tap(canvas.Child(0));
    Tap(canvas.Child(1));
    EXPECT_EQ(Object::Find("Mark"), nullptr);
    // B is on already, so nothing fires; the next line adds "B-A+".
    canvas.Child(1).Require<Toggle>().SetOn(true);
    canvas.Child(0).Require<Toggle>().SetOn(true);
    EXPECT_EQ(changes, "A-B+B-A+");
    EXPECT_NE(Object::Find("Mark"), nullptr);
}

TEST_F(ControlsTest, ASliderFollowsThePointerWithinItsRange) {
    auto& slider = Make<Slider>(R"(<Object anchor="bottom-left" size="1000 100">
        <Slider handle="Knob" maxValue="10" wholeNumbers="true"/><Object name="Knob"/></Object>)");
    std::vector<float> values;
    slider.onValueChanged.AddListener(listener, [&](float value) { values.push_back(value); });
    Tap({320, 50});
    // On a track 1000 long with a range of 10, the tap at 320 means 3.2, rounded to 3, which puts
    // the knob at 300.
    EXPECT_FLOAT_EQ(Object::Find("Knob")->transform.Position().x, 300);
    // The press at 290 rounds to 3 again and reports nothing; the end beyond the track is held at
    // 10.
    Drag({290, 50}, {1070, 500});
    // Shrinking the range pulls the value from 10 to 4 and reports it.
    slider.SetRange(0, 4);
    slider.interactable = false;
    Drag({100, 50}, {200, 50});
    EXPECT_THAT(values, ElementsAre(3, 10, 4));
}

TEST_F(ControlsTest, ADropdownOpensOnItsChoiceAndClosesOnAnyWayOut) {
    folder.Write("List.xml", R"(<Object name="List" anchor="stretch">
        <DropdownList card="Card" content="Card/Rows"/>
        <Object name="Card" size="0 300"><ScrollView content="Rows"/>
            <Object name="Rows" anchor="stretch-top"><Column fit="true"/></Object></Object></Object>)");
    folder.Write("Option.xml", R"(<Object anchor="stretch-x" size="0 150"><Toggle/><Text/></Object>)");
    auto& dropdown = Make<Dropdown>(R"(<Object anchor="bottom" size="400 150"><Text/>
        <Dropdown label="." listPrefab="List" optionPrefab="Option"/></Object>)");
    Object& control = dropdown.GetObject();
    std::vector<int> values;
    dropdown.onValueChanged.AddListener(listener, [&](int value) { values.push_back(value); });
    dropdown.SetOptions({"甲", "乙", "丙", "丁"});
    // Out of range for four options, so it ends on the last one, index 3.
    dropdown.SetValue(9);

    // With no room below, the list opens upwards, scrolled to the last two options.
    const Vec2 upperOption(540, 375);
    for (const Vec2& point : {upperOption, Vec2(100, 1000), Vec2(540, 225)}) {
        Tap(control);
        ASSERT_NE(Object::Find("List"), nullptr);
        Tap(point);
        EXPECT_EQ(Object::Find("List"), nullptr);
    }
    // The 3 comes from SetValue and the 2 from the first tap. The second tap misses the list and
    // merely closes it. With 丙 chosen, the third opening scrolls just far enough to show it in the
    // lower place, so the tap there picks the same value and reports nothing.
    EXPECT_THAT(values, ElementsAre(3, 2));
    EXPECT_EQ(control.Require<Text>().GetText(), "丙");
    Tap(control);
    // Hiding the control while its list is open takes the list away too.
    control.SetActive(false);
    EXPECT_EQ(Object::Find("List"), nullptr);
}

TEST_F(ControlsTest, AnInputFieldEditsByCharactersWhileItHasTheFocus) {
    auto& field = Make<InputField>(R"(<Object size="600 120"><Text align="left"/>
        <InputField label="." placeholder="Hint" characterLimit="4"/><Object name="Hint"/></Object>)");
    std::vector<std::string> values;
    field.onValueChanged.AddListener(listener, [&](const std::string& value) { values.push_back(value); });
    // The field has no focus yet, so this text is lost.
    Type("早");
    Tap(field.GetObject());
    Send({.kind = Kind::Composition, .text = "xian"});
    EXPECT_EQ(Object::Find("Hint"), nullptr);
    // With no committed text, a Backspace during the composition reports no change.
    Press(Key::Backspace);
    // The line break is dropped, which leaves 闲野.
    Type("闲\n野");
    Press(Key::Left);
    // The caret stands between 闲 and 野, and the limit of 4 leaves room for two characters, so 鹤 is
    // cut off.
    Type("云孤鹤");
    Press(Key::Backspace);
    // The field spans 240 to 840, so this tap sets the caret before the first character and Delete
    // removes 闲. The tap at (10, 10) then ends the focus, and 晚 is lost.
    Tap({245, 960});
    Press(Key::Delete);
    Tap({10, 10});
    Type("晚");
    EXPECT_THAT(values, ElementsAre("闲野", "闲云孤野", "闲云野", "云野"));
}

TEST_F(ControlsTest, AClonedInputFieldShowsItsTextAmongFittedNeighbours) {
    Object& form = Build(R"(<Object anchor="stretch"><Column/>
        <Object anchor="stretch-x" size="0 100"><Text/><InputField label="." text="少侠"/></Object>
        <Object><Text text="名字"/><FitText/></Object></Object>)",
                         &BuildOnCanvas(""));
    EXPECT_EQ(form.Child(0).Require<Text>().GetText(), "少侠");
    // Two characters of 40 each.
    EXPECT_EQ(form.Child(1).transform.Size().x, 80);
}

TEST_F(ControlsTest, AListScrollsByDragWheelAndFlingWithinItsContent) {
    ScrollView& view = MakeList();
    Drag({540, 800}, {600, 1100});
    Wait(0.5);
    // The sideways 60 of the drag are ignored, as the rows are just as wide as the view. The
    // view's top is at 1160, so the content's top goes to 1460.
    EXPECT_EQ(view.Offset(), Vec2(0, 300));
    EXPECT_EQ(view.content->transform.WorldRect().max.y, 1460);
    Send({.kind = Kind::Wheel, .position = {540, 960}, .notches = 1});
    // One notch scrolls back by 120.
    EXPECT_EQ(view.Offset().y, 180);

    Send({.kind = Kind::Down, .position = {540, 800}});
    Send({.kind = Kind::Up, .position = {540, 900}});
    Wait(0.2);
    // The pointer itself moved by 100, from 180 to 280; the rest is the momentum after release.
    EXPECT_GT(view.Offset().y, 400);

    view.Reveal(view.content->Child(9));
    Wait(0.2);
    // The furthest offset: ten rows of 200 less the view of 400.
    EXPECT_EQ(view.Offset().y, 1600);
    while (view.content->ChildCount() > 1) view.content->Child(0).Destroy();
    // A single row of 200 fits the view, so there is nothing left to scroll. Destroy must take a
    // child out of the count at once, or the loop above would not end.
    EXPECT_EQ(view.Offset().y, 0);
}

TEST_F(ControlsTest, ALogFollowsItsEndUntilItIsScrolledBack) {
    ScrollView& view = MakeList();
    view.followEnd = true;
    const auto offsetAfterNewRow = [&] {
        Build(R"(<Object size="400 200"/>)", view.content.Get());
        return view.Offset().y;
    };
    // Eleven rows make 2200, less the view of 400.
    EXPECT_EQ(offsetAfterNewRow(), 1800);
    // Leaving the end suspends the following, though followEnd stays true.
    view.SetOffset({0, 500});
    EXPECT_EQ(offsetAfterNewRow(), 500);
}

}  // namespace
}  // namespace engine
