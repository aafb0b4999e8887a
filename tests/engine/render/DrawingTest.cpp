/*
 * Checks what a small screen shows after scenes are built, changed and drawn again, by single
 * pixels, pixel counts and whole pictures. Partial redraws are held against the picture of a fresh
 * screen that has to draw everything. The fixture's screen lives for the whole test and carries
 * its earlier frame and rasters along, so a test of redrawing draws once before its first change.
 * Scenes are laid out in units of which four make a pixel.
 */
#include "engine/motion/Dissolve.h"
#include "engine/motion/Particles.h"
#include "engine/motion/Tween.h"
#include "engine/render/Camera.h"
#include "engine/render/Offscreen.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

constexpr std::uint32_t BLACK = 0xFF000000;
constexpr std::uint32_t RED = 0xFFFF0000;
constexpr std::uint32_t BLUE = 0xFF0000FF;

class DrawingTest : public test::EngineTest {
protected:
    static constexpr int WIDTH = 270;
    static constexpr int HEIGHT = 480;

    // Blue, in a red border a quarter as wide as the whole.
    DrawingTest() {
        folder.Write("Tile.svg", R"(<svg width="128" height="128"><rect width="128" height="128" fill="#F00"/>
            <rect x="32" y="32" width="64" height="64" fill="#00F"/></svg>)");
    }

    Bitmap Draw() {
        screen.Draw();
        return screen.Picture();
    }
    // At a point measured from the middle of the screen.
    std::uint32_t ColorAt(int x, int y) { return Draw().At(WIDTH / 2 + x / 4, HEIGHT / 2 - y / 4); }
    int Count(std::uint32_t color) { return static_cast<int>(std::ranges::count(Draw().pixels, color)); }

    // How many pixels differ from those of a first drawing.
    int StalePixels() {
        // A new screen has no earlier frame to build on, so a pixel that the partial redraw should
        // have touched and did not differs from this one.
        Offscreen fresh(WIDTH, HEIGHT);
        fresh.Draw();
        const Bitmap expected = fresh.Picture();
        const Bitmap actual = Draw();
        int stale = 0;
        for (std::size_t i = 0; i < actual.pixels.size(); ++i)
            stale += actual.pixels[i] != expected.pixels[i];
        return stale;
    }

    Offscreen screen{WIDTH, HEIGHT};
};

TEST_F(DrawingTest, RedrawingOnlyTheChangesGivesTheWholePicture) {
    Object& canvas = BuildOnCanvas(R"(
        <Object name="Panel" size="900 1200"><Image sprite="Ui/panel" corner="64"/></Object>
        <Object name="Bag" size="500"><Image sprite="Ui/icon_bag"/><Dissolve/></Object>
        <Object name="List" size="400" at="0 -500"><ScrollView content="Rows"/>
            <Object name="Rows" size="300 900"><Image sprite="Ui/icon_map"/></Object></Object>
        <Object name="Label" size="600 100" at="0 100"><Text text="闲野" size="80" outline="4"/></Object>
        <Object name="Veil" size="150"><Image flat="#00FF0080"/><Particles sprite="Ui/fx_spark"/></Object>)");
    Object& bag = *canvas.Child("Bag");
    Object& veil = *canvas.Child("Veil");
    // The changes pile up on one scene, so their order counts: the bag is squashed while it is
    // still turned by 30 degrees, and stretch then overwrites the mirrored and squashed scale.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"text", [&] { canvas.Child("Label")->Require<Text>().SetText("<color=#FF0000>山</color>水"); }},
        {"scroll",
         [&] {
             canvas.Child("List")->Require<ScrollView>().SetOffset({0, 133});
         }},
        {"order", [&] { veil.SetSiblingIndex(1); }},
        {"tint",
         [&] {
             bag.Require<Image>().color = {1, 0.5f, 0.5f, 0.7f};
         }},
        {"mirror", [&] { bag.transform.localScale.x = -1; }},
        {"turn", [&] { bag.transform.localEulerAngles.z = 30; }},
        {"squash", [&] { bag.transform.localScale.y = 0.63f; }},
        {"upright", [&] { bag.transform.localEulerAngles.z = 0; }},
        {"stretch",
         [&] {
             bag.transform.localScale = {1.3f, 0.7f, 1};
         }},
        {"grow", [&] { Tween(bag, bag, 1).Scale(Vec3(2)); }},
        {"burst", [&] { veil.Require<Particles>().Play(); }},
        {"dissolve", [&] { bag.Require<Dissolve>().Play(); }},
        {"hide", [&] { canvas.Child("Panel")->SetActive(false); }},
    };
    Draw();
    // Flips its sign on each round, so the veil jumps between (-90, -70) and (90, 70) and there is
    // something to redraw after every change.
    float side = 1;
    for (const auto& [name, change] : changes) {
        change();
        Wait(0.2);
        EXPECT_EQ(StalePixels(), 0) << name;
        // Then only a part of what lies under the veil is drawn again.
        veil.transform.anchoredPosition = Vec3(90, 70, 0) * (side = -side);
        EXPECT_EQ(StalePixels(), 0) << "under the veil, after " << name;
    }
}

TEST_F(DrawingTest, OnlyAChangeThatShowsIsDrawn) {
    Object& canvas = BuildOnCanvas(R"(<Object size="100"><Image sprite="Tile"/></Object>
        <Object size="900"><Image sprite="Tile" corner="80"/></Object>)");
    Draw();
    canvas.Child(0).transform.anchoredPosition.x = 100;
    EXPECT_TRUE(screen.Draw().empty());

    canvas.Child(0).layer = 1;
    int pixels = 0;
    for (const PixelRect& part : screen.Draw()) pixels += part.w * part.h;
    // The small picture is 25 by 25 pixels and the one that covered it 225 by 225, so redrawing
    // all of the larger one would break the upper bound.
    EXPECT_THAT(pixels, testing::AllOf(testing::Gt(0), testing::Le(64 * 64)));
}

TEST_F(DrawingTest, ANineSliceKeepsItsBorderAndFillsFromTheLeft) {
    Object& bar =
        BuildOnCanvas(R"(<Object size="800 400"><Image sprite="Tile" corner="80"/></Object>)").Child(0);
    EXPECT_EQ(Count(BLACK), WIDTH * HEIGHT - 200 * 100);
    EXPECT_EQ(ColorAt(-372, 0), RED);
    // The border is 40 units wide here, from -400 to -360. Stretched as a whole, the picture's red
    // quarter would reach 200 units in and this point would be red.
    EXPECT_EQ(ColorAt(-348, 0), BLUE);
    EXPECT_EQ(ColorAt(0, 172), RED);
    EXPECT_EQ(ColorAt(0, 148), BLUE);

    // Fill, and the width expected of it in pixels out of 200: 0.05 gives 10, 7 is held to the
    // full width, and zero and NaN draw nothing.
    const std::pair<float, int> widths[] = {{0.5f, 100}, {0.05f, 10}, {7, 200}, {0, 0}, {NAN, 0}};
    for (const auto& [fill, width] : widths) {
        bar.Require<Image>().fillAmount = fill;
        EXPECT_EQ(Count(BLACK), WIDTH * HEIGHT - width * 100) << fill;
        EXPECT_EQ(ColorAt(-392, 0), width > 0 ? RED : BLACK) << fill;
    }
}

TEST_F(DrawingTest, AScrollViewClipsAndADissolveBurnsAway) {
    Object& view = BuildOnCanvas(R"(<Object size="400"><ScrollView content="Sheet"/><Dissolve/>
        <Object name="Sheet" size="800"><Image sprite="Tile"/></Object></Object>)")
                       .Child(0);
    const auto covered = [&] { return WIDTH * HEIGHT - Count(BLACK); };
    // The sheet is 200 pixels square and its view 100, so only the view's share may show.
    EXPECT_EQ(covered(), 100 * 100);
    view.Require<Dissolve>().Play();
    Wait(0.55);
    EXPECT_THAT(covered(), testing::AllOf(testing::Gt(2000), testing::Lt(8000)));
    Wait(0.5);
    EXPECT_EQ(covered(), 0);
    view.Require<Dissolve>().Reset();
    EXPECT_EQ(covered(), 100 * 100);
}

TEST_F(DrawingTest, TheCameraShowsTheWorldBehindTheInterface) {
    BuildOnCanvas(R"(<Object size="40" at="200 400"><Image flat="#0000FF"/></Object>)");
    Build(R"(<Object at="12 9" size="1"><Image flat="#FF0000"/></Object>)");
    EXPECT_EQ(Count(RED), 0);
    const auto& camera = Build(R"(<Object at="10 5"><Camera/></Object>)").Require<Camera>();
    EXPECT_EQ(ColorAt(200, 400), BLUE);
    // Two units right and four up from the camera land at (200, 400), at 100 interface units to a
    // world unit. The red square thus spans 150 to 250 across, the blue one on top only 180 to
    // 220.
    EXPECT_EQ(ColorAt(240, 440), RED);
    EXPECT_EQ(ColorAt(260, 400), BLACK);
    // Counted from the bottom left of 1080 by 1920: (740 - 540) / 100 = 2 and (1360 - 960) / 100 =
    // 4, added to the camera's (10, 5).
    EXPECT_EQ(camera.ScreenToWorld({740, 1360}), Vec3(12, 9, 0));
}

TEST_F(DrawingTest, TextThatIsTooLongShrinksIntoItsBox) {
    BuildOnCanvas(R"(<Object size="400 200"><Text text="一二三四五" size="100"/></Object>)");
    Bitmap picture = Draw();
    std::ranges::replace(picture.pixels, BLACK, 0);
    const PixelRect ink = picture.Ink();
    // Ink that equals its overlap with this band lies wholly inside it. Five characters at 100
    // units would need 500, so they must shrink to fit the box of 400, which is 100 pixels.
    EXPECT_EQ(ink.Intersect({85, 225, 100, 30}), ink);
    EXPECT_GT(ink.w, 85);
}

TEST_F(DrawingTest, CharactersThatDrawNothingAreDrawnWithoutAComplaint) {
    // Captures from before the scene is built, so a complaint from building counts as much as one
    // from drawing.
    const test::LogCapture log;
    BuildOnCanvas(R"(<Object size="1000 200"><Text size="100" outline="4"
        text="&#x200C;&#x200D;&#x200E;&#x202E;&#x2060;&#xFEFF;&#xAD;&#x180E;&#xFE0F;&#x34F;&#x61C;&#xE0041;"/></Object>)");
    Bitmap picture = Draw();
    std::ranges::replace(picture.pixels, BLACK, 0);
    EXPECT_TRUE(picture.Ink().IsEmpty());
    EXPECT_EQ(log.Text(), "");
}

TEST_F(DrawingTest, WhatTheAtlasDroppedIsRasterisedAgain) {
    Object& canvas = BuildOnCanvas(R"(<Object size="1000"><Image sprite="Tile"/></Object>
        <Object size="200"><Image sprite="Ui/icon_bag"/><Text text="包"/></Object>)");
    Draw();
    canvas.Child(1).SetActive(false);
    // Each tint is a raster of its own; together they are well past the budget.
    for (int shade = 0; shade < 30; ++shade) {
        // At 250 by 250 pixels a raster takes 250000 bytes, so thirty make 7.5 million. The red
        // never reaches 1, so no shade is the untinted picture.
        canvas.Child(0).Require<Image>().color.r = static_cast<float>(shade) / 30;
        screen.Draw();
    }
    canvas.Child(0).Require<Image>().color = {};
    canvas.Child(1).SetActive(true);
    // Only a raster that was dropped can show the new drawing.
    folder.Write("Tile.svg", R"(<svg width="8" height="8"><rect width="8" height="8" fill="#00F"/></svg>)");
    // The fresh screen shows the new file, plain blue; a kept raster would still have the red
    // border and count as stale.
    EXPECT_EQ(StalePixels(), 0);
}

// Pages that hold mostly what is no longer shown, as the log's characters come and go, are emptied together
// once the atlas is past its budget, and what they still showed is packed again.
TEST_F(DrawingTest, SharedPagesThatHoldMostlyWhatIsGoneArePackedAgainTogether) {
    std::string spots;
    for (int i = 0; i < 480; ++i) {
        spots += "<Object size=\"100\"><Image sprite=\"Tile\" color=\"#" + std::to_string(100000 + i) +
                 "\"/></Object>";
    }
    Object& canvas = BuildOnCanvas("<Object name=\"Spots\" anchor=\"stretch\">" + spots + "</Object>");
    Draw();
    const std::size_t page = std::size_t{4} * 256 * 256;
    const std::size_t budget = std::size_t{2} * 4 * WIDTH * HEIGHT;
    // A page is 262144 bytes and the budget 1036800. Unless the atlas is past it, the test would
    // not show that pages are emptied.
    ASSERT_GT(screen.AtlasBytes(), budget + page);
    // One in twenty stays, on every page.
    Object& all = *canvas.Child("Spots");
    for (int i = 0; i < all.ChildCount(); ++i) all.Child(i).SetActive(i % 20 == 0);
    for (int frame = 0; frame < 100; ++frame) screen.Draw();
    // 24 spots of 25 by 25 pixels are left, 60000 bytes, which one page holds.
    EXPECT_LE(screen.AtlasBytes(), page);
    EXPECT_EQ(StalePixels(), 0);
}

}  // namespace
}  // namespace engine
