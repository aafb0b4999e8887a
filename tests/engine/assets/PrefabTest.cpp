/*
 * Prefabs written as XML are read, filled with parameters and cloned into a live tree. Faulty ones
 * must throw an AssetError that names the place and leave no object behind. The Probe component
 * records what is called on it, which shows both that a failed build woke nothing and that a
 * handler reached the right clone.
 */
#include "engine/assets/Assets.h"
#include "engine/scene/Assembly.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/ProbeTest.h"

namespace engine {
namespace {

class PrefabTest : public test::ProbeTest {
protected:
    PrefabTest() {
        // The attributes of Prefab are parameters with their defaults; $label and $points are
        // replaced when the prefab is used.
        folder.Write("Sign.xml", R"(<Prefab label="空" points="40">
            <Object name="Sign" size="200 80"><Text text="「$label」" size="$points"/></Object></Prefab>)");
    }
};

TEST_F(PrefabTest, AFaultNamesItsFileAndLineAndLeavesNothingBehind) {
    folder.Write("Loop.xml", R"(<Object prefab="Loop"/>)");
    folder.Write("Broken.xml", "<Object>\n\n<Teapot/></Object>");
    // Each stands on line 2 of its file.
    const std::pair<const char*, const char*> cases[] = {
        {"<Teapot/>", ".xml:2: Teapot: unknown component"},
        {R"(<Text colour="#000000"/>)", ".xml:2: Text.colour: unknown field"},
        {R"(<Text size="big"/>)", R"(.xml:2: Text.size: "big" is not a number)"},
        {R"(<Image sprite="Ui/none"/>)", R"(.xml:2: Image.sprite: "Ui/none" is not a sprite)"},
        {"<ScrollView/>", ".xml:2: ScrollView.content: missing field"},
        {R"(<ScrollView content="List"/>)", R"(.xml:2: ScrollView.content: nothing at "List")"},
        {R"(<ScrollView content="-"/>)", R"(.xml:2: ScrollView.content: "-" is not one object)"},
        {R"(<InputField label="."/>)", ".xml:2: InputField.label: Top has no Text"},
        {R"(<Button onClick="Probe.Prod"/>)", ".xml:2: Button.onClick: there is no action Probe.Prod"},
        {R"(<Object anchor="middle"/>)", R"(.xml:2: anchor: "middle" is not an anchor)"},
        {R"(<Object prefab="Nowhere"/>)", ".xml:2: there is no Nowhere.xml"},
        {R"(<Object prefab="Sign" points="x"/>)", R"(.xml:2: Text.size: "x" is not a number)"},
        {R"(<Object prefab="Sign" lable="x"/>)", ".xml:2: lable: unknown attribute"},
        {R"(<Object name="$who"/>)", ".xml:2: unknown parameter $who"},
        {R"(<Repeat prefab="Sign"/>)", ".xml:2: Repeat needs a count"},
        {"<Row><Object/></Row>", ".xml:2: Row: a component holds no elements"},
        {"<Object name=x/>", ".xml:2: "},
        {R"(<Object prefab="Broken"/>)", "Broken.xml:3: Teapot: unknown component"},
        {R"(<Object prefab="Loop"/>)", "Loop.xml:1: this prefab contains itself"},
    };
    for (const auto& [line, message] : cases) {
        const std::string xml = "<Object name=\"Top\"><Probe/>\n" + std::string(line) + "\n</Object>";
        EXPECT_THAT([&] { Build(xml); }, testing::ThrowsMessage<AssetError>(testing::HasSubstr(message)));
    }
    // A half-built Top would remain under the root, and its Probe would have recorded a call.
    EXPECT_EQ(Stage::Get().Root().ChildCount(), 0);
    EXPECT_EQ(TakeCalls(), "");
}

TEST_F(PrefabTest, ParametersPassThroughNestedPrefabs) {
    // Shop hands on a label made from its own parameter: goods "茶" becomes label "茶铺", which Sign
    // then shows as "「茶铺」".
    folder.Write("Shop.xml", R"(<Prefab goods=""><Object prefab="Sign" label="$goods铺"/></Prefab>)");
    Object& street = Build(R"(<Object>
        <Repeat count="2" prefab="Sign"/>
        <Object prefab="Shop" goods="茶" points="60" name="Tea" size="300 90"><Object name="Lamp"/></Object>
    </Object>)");
    // Repeat leaves no object of its own: two signs and one shop make three children.
    ASSERT_EQ(street.ChildCount(), 3);
    EXPECT_EQ(street.Child(1).Require<Text>().GetText(), "「空」");
    Object& tea = street.Child(2);
    EXPECT_EQ(tea.Require<Text>().GetText(), "「茶铺」");
    // Shop declares no points, yet the value passes through it to Sign and replaces the default of
    // 40.
    EXPECT_EQ(tea.Require<Text>().size, 60);
    // Attributes given where a prefab is used win over those on its root, here "200 80".
    EXPECT_EQ(tea.transform.Size(), Vec2(300, 90));
    EXPECT_NE(Object::Find("Tea/Lamp"), nullptr);
}

TEST_F(PrefabTest, AHandlerReachesTheComponentOfItsOwnClone) {
    // Built first, so a search of the whole stage would come upon this Probe before the right one.
    Build(R"(<Object name="Stranger"><Probe/></Object>)");
    Object& clone = Build(R"(<Object><Object name="Own"><Probe/></Object>
        <Object><Button onClick="Probe.Poke hide:../Own"/></Object></Object>)");
    // Drops the calls recorded while building, so that only those of the click remain.
    TakeCalls();
    clone.Child(1).Require<Button>().onClick.Invoke();
    EXPECT_EQ(TakeCalls(), "Own.Poke Own.Disable");
}

// A widget is read once however often it is cloned; a plan as large as a map is read again each time rather
// than held for the whole run.
TEST_F(PrefabTest, ASmallPrefabIsKeptAndOneAsLargeAsAMapIsReadAgain) {
    folder.Write("Field.xml", R"(<Object name="Field"><Repeat count="400" prefab="Sign"/></Object>)");
    Assets& assets = Assets::Get();
    EXPECT_EQ(assets.LoadPrefab("Sign"), assets.LoadPrefab("Sign"));
    // Held on purpose: while this plan lives, a second one can't have its address, so a different
    // pointer proves a new read.
    const auto field = assets.LoadPrefab("Field");
    ASSERT_NE(field, nullptr);
    EXPECT_NE(assets.LoadPrefab("Field"), field);
    EXPECT_EQ(Assembly::Instantiate("Field").ChildCount(), 400);
    EXPECT_EQ(Assembly::Instantiate("Field").ChildCount(), 400);
    // Asking directly for a missing prefab gives null, while naming one in XML throws.
    EXPECT_EQ(assets.LoadPrefab("Nowhere"), nullptr);
}

}  // namespace
}  // namespace engine
