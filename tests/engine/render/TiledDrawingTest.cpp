// A large drawing is rasterised in tiles from only the pieces that reach each tile.
#include <fmt/core.h>

#include "engine/assets/Assets.h"
#include "engine/render/Rasterise.h"
#include "engine/render/TiledDrawing.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

// Pieces of every kind of outline, scattered so that some cross the edges of the tiles below, some stop a
// stroke's width short of one, and most lie far away: relative moves and lines, smooth curves that take
// their first control point from the last, arcs whose radii must grow, a mitred stroke, paint laid over a
// shape's own bounds, and a path moved by a transform.
constexpr std::string_view BODY = R"svg(<defs><linearGradient id="g"><stop offset="0" stop-color="#C33"/>
<stop offset="1" stop-color="#33C"/></linearGradient></defs>
<rect width="2000" height="1000" fill="#9C6"/>
<path d="M10 10h80v80h-80z m200 0 l60 30 -60 30z M400 120c40-80 120-80 160 0s120 80 160 0
M1500 800 q50-90 100 0t100 0 t100 0 M1800 100 a5 5 0 1 0 120 0 M 900 600 L 980 640 L 900 700 Z" fill="#363"/>
<path d="M250 300 L330 250 L410 300 M1200 300 h200 M420 520 L520 420" fill="none" stroke="#EEE"
stroke-width="24" stroke-linejoin="miter" stroke-miterlimit="10"/>
<path d="M600 500h90v90h-90z M1600 200h90v90h-90z" fill="url(#g)"/>
<path d="M0 0h50v50h-50z" transform="translate(1000 400)" fill="#A52"/>)svg";

class TiledDrawingTest : public test::EngineTest {
protected:
    TiledDrawingTest() {
        folder.Write(
            "Big.svg",
            fmt::format(R"(<svg width="2000" height="1000" viewBox="0 0 2000 1000">{}</svg>)", BODY));
    }
    // The same part of the whole drawing, none of it left out.
    Bitmap Whole(float perUnit, const PixelRect& tile) {
        folder.Write("Part.svg",
                     fmt::format(R"(<svg viewBox="{} {} {} {}" width="{}" height="{}">{}</svg>)",
                                 static_cast<float>(tile.x) / perUnit, static_cast<float>(tile.y) / perUnit,
                                 static_cast<float>(tile.w) / perUnit, static_cast<float>(tile.h) / perUnit,
                                 tile.w, tile.h, BODY));
        return Rasterise(*Assets::Get().LoadSprite("Part"), tile.w, tile.h);
    }
};

TEST_F(TiledDrawingTest, TilesComeOutAsTheWholeDrawingDoes) {
    const Sprite& big = *Assets::Get().LoadSprite("Big");
    constexpr int WIDTH = 1000;
    constexpr float PER_UNIT = 0.5f;
    for (const PixelRect& tile :
         {PixelRect{0, 0, 128, 128}, PixelRect{128, 128, 128, 128}, PixelRect{200, 40, 96, 100},
          PixelRect{300, 200, 128, 100}, PixelRect{700, 380, 128, 120}, PixelRect{872, 0, 128, 128},
          PixelRect{440, 180, 64, 64}, PixelRect{768, 384, 232, 116}, PixelRect{600, 153, 64, 64},
          PixelRect{140, 100, 64, 22}}) {
        const Bitmap made = RasteriseTile(big, WIDTH, WIDTH / 2, tile);
        const Bitmap whole = Whole(PER_UNIT, tile);
        ASSERT_EQ(made.width, whole.width);
        ASSERT_EQ(made.height, whole.height);
        EXPECT_EQ(made.pixels, whole.pixels) << tile.x << " " << tile.y;
    }
}

TEST_F(TiledDrawingTest, LeavesOutOnlyWhatCannotReachTheTile) {
    const TiledDrawing drawing(fmt::format(R"(<svg width="2000" height="1000">{}</svg>)", BODY), "Big");
    // The top left corner, 100 units square.
    const std::string corner = drawing.Tile(1, {0, 0, 100, 100});
    EXPECT_THAT(corner, testing::HasSubstr("M10 10h80v80h-80z m200 0"));
    for (const std::string_view far : {"M400 120", "M1500 800", "M1800 100", "M1200 300", "M600 500"})
        EXPECT_THAT(corner, testing::Not(testing::HasSubstr(far)));
    // A shape laid over its own bounds goes whole; a transformed one is always kept.
    EXPECT_THAT(corner, testing::HasSubstr("translate(1000 400)"));
    const std::string painted = drawing.Tile(1, {1600, 200, 50, 50});
    EXPECT_THAT(painted, testing::HasSubstr("M600 500h90v90h-90z M1600 200"));
    // A stroke 24 wide with long mitres reaches well past the line's own end.
    EXPECT_THAT(drawing.Tile(1, {1410, 300, 40, 40}), testing::HasSubstr("M1200 300 h200"));
    EXPECT_THAT(drawing.Tile(1, {1530, 300, 40, 40}), testing::Not(testing::HasSubstr("M1200 300 h200")));
}

TEST_F(TiledDrawingTest, KeepsWholeWhatItCannotRead) {
    const TiledDrawing drawing(R"(<svg width="100" height="100"><path d="M90 90 L95 95 4" fill="#000"/>
        <path d="M90 90 h5 v5z" fill="#000" stroke="#000" stroke-width="2em"/></svg>)",
                               "Odd");
    const std::string tile = drawing.Tile(1, {0, 0, 10, 10});
    EXPECT_THAT(tile, testing::HasSubstr("L95 95 4"));
    EXPECT_THAT(tile, testing::HasSubstr("M90 90 h5 v5z"));
    EXPECT_THROW(TiledDrawing("<svg", "Broken"), std::runtime_error);
}

}  // namespace
}  // namespace engine
