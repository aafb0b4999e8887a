/*
 * Checks where anchors, rows, grids, columns and fitted texts put objects on a screen of 1080 by
 * 1920. Trees are built from XML, changed through their children, text or size, and compared as
 * boxes in screen units. The tests call no Step between a change and a reading, so positions must
 * be up to date whenever they are asked for.
 */
#include <fmt/core.h>

#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using LayoutTest = test::EngineTest;

// "left bottom width height", on the screen.
std::string Box(Object& object) {
    const Rect box = object.transform.WorldRect();
    return fmt::format("{:g} {:g} {:g} {:g}", box.min.x, box.min.y, box.Size().x, box.Size().y);
}

TEST_F(LayoutTest, AnchorsPlaceAnObjectWithinItsParent) {
    // Margins read left, top, right, bottom: "10 20 30 40" leaves 1080 - 40 = 1040 by 1920 - 60 =
    // 1860. In the last case the pivot is the lower right corner, so the doubled width of 200
    // reaches from 0 to -200.
    const std::pair<const char*, const char*> cases[] = {
        {R"(size="100 40")", "490 940 100 40"},
        {R"(anchor="top-right" size="100 40" at="-10 -20")", "970 1860 100 40"},
        {R"(anchor="stretch" margin="10 20 30 40")", "10 40 1040 1860"},
        {R"(anchor="stretch-bottom" size="0 200" margin="50 5")", "50 0 980 200"},
        {R"(anchor="left" pivot="1 0" size="100 40" scale="2")", "-200 960 200 80"},
    };
    for (const auto& [attributes, box] : cases) {
        EXPECT_EQ(Box(BuildOnCanvas(fmt::format("<Object {}/>", attributes)).Child(0)), box) << attributes;
    }
}

TEST_F(LayoutTest, RowsAndGridsCloseUpWhenChildrenLeave) {
    Object& canvas = BuildOnCanvas(R"(
        <Object anchor="bottom-left" size="0 100"><Row fit="true" spacing="10" padding="5"/>
            <Object size="100 40"/><Object size="50 60"/><Object size="30 20"/></Object>
        <Object anchor="top-left" size="300 0"><Grid columns="2" cell="100 50"/>
            <Repeat count="3" size="80 30"/></Object>)");
    Object& row = canvas.Child(0);
    // Padding 5, then 100 + 10 and 50 + 10, give 175; a height of 20 centred in 100 starts at 40.
    EXPECT_EQ(Box(row.Child(2)), "175 40 30 20");
    row.Child(0).SetActive(false);
    // The hidden child takes neither width nor spacing: 5 + 50 + 10 + 30 + 5 = 100.
    EXPECT_EQ(Box(row), "0 0 100 100");
    row.Child(2).SetSiblingIndex(0);
    // The hidden child still holds an index, so the box of 50 by 60 is now child 2, at 5 + 30 + 10
    // = 45.
    EXPECT_EQ(Box(row.Child(2)), "45 20 50 60");

    Object& grid = canvas.Child(1);
    // Two cells of 100 are centred in 300 and begin at 50; a width of 80 centred in its cell adds
    // 10. The second line of cells spans 1820 to 1870.
    EXPECT_EQ(Box(grid.Child(2)), "60 1830 80 30");
    grid.Child(0).Destroy();
    EXPECT_EQ(Box(grid.Child(1)), "160 1880 80 30");
    EXPECT_EQ(Box(grid), "0 1870 300 50");
}

TEST_F(LayoutTest, AGrowingTextPushesThroughNestedColumns) {
    Object& outer = BuildOnCanvas(R"(<Object anchor="top-left" size="220 0"><Column fit="true"/>
        <Object anchor="stretch-x"><Column fit="true" padding="10"/>
            <Object anchor="stretch-x"><Text text="一" wrap="true" lineHeight="1"/><FitText/></Object></Object>
        <Object size="20"/></Object>)")
                        .Child(0);
    // One line of 40 and twice the padding of 10 make 60, and the square of 20 lies below: 1920 -
    // 80 = 1840.
    EXPECT_EQ(Box(outer.Child(1)), "100 1840 20 20");
    outer.Child(0).Child(0).Require<Text>().SetText("一二三四五六");
    // The inner width of 200 holds five characters, so the sixth starts a second line and pushes
    // the square down by 40.
    EXPECT_EQ(Box(outer.Child(1)), "100 1800 20 20");
    outer.transform.SetLength(0, 100);
    // The inner width is now 80, or two characters: three lines make 120, plus 20 of padding and
    // the square of 20.
    EXPECT_EQ(Box(outer), "0 1760 100 160");
}

}  // namespace
}  // namespace engine
