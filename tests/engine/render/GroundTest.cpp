// A map's ground, drawn in tiles near the camera.
#include <fmt/core.h>

#include "engine/render/Camera.h"
#include "engine/render/Offscreen.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

// Stripes, rings and a diagonal, so that a tile in the wrong place or at the wrong scale shows.
constexpr std::string_view GROUND = R"(<svg width="{w}" height="{h}" viewBox="{x} {y} {vw} {vh}">
    <rect x="{x}" y="{y}" width="{vw}" height="{vh}" fill="#3A7D44"/>
    <path d="M{x} {y} L{x2} {y2}" stroke="#E8D9A8" stroke-width="1.3"/>
    <circle cx="{cx}" cy="{cy}" r="5.3" fill="none" stroke="#2B6CB0" stroke-width="0.7"/>
    <rect x="{x}" y="{cy}" width="{vw}" height="0.4" fill="#8B5A2B"/></svg>)";

std::string Ground(Vec2 corner, Vec2 size) {
    std::string text(GROUND);
    const auto put = [&text](std::string_view name, float value) {
        for (auto at = text.find(name); at != std::string::npos; at = text.find(name)) {
            text.replace(at, name.size(), fmt::format("{}", value));
        }
    };
    put("{x2}", corner.x + size.x);
    put("{y2}", corner.y + size.y);
    put("{cx}", corner.x + size.x / 2);
    put("{cy}", corner.y + size.y / 2);
    put("{x}", corner.x);
    put("{y}", corner.y);
    put("{vw}", size.x);
    put("{vh}", size.y);
    put("{w}", size.x * 10);
    put("{h}", size.y * 10);
    return text;
}

class GroundTest : public test::EngineTest {
protected:
    Image& Map(Vec2 size) {
        Build(R"(<Object name="Eye"><Camera/></Object>)");
        Object& map = Build(fmt::format(R"(<Object name="Map" size="{} {}">
            <Object name="Ground" anchor="stretch"><Image sprite="Ground"/></Object></Object>)",
                                        size.x, size.y));
        return map.Child(0).Require<Image>();
    }
    void Look(Vec2 at) { Object::Find("Eye")->transform.SetPosition({at, -10}); }
};

TEST_F(GroundTest, TilesMakeTheSamePictureAsTheWholeDrawing) {
    folder.Write("Ground.svg", Ground({-20, -10}, {40, 20}));
    Image& ground = Map({40, 20});
    Offscreen screen(270, 480);
    for (const Vec2& at : {Vec2(0, 0), Vec2(-13.3f, 4.1f), Vec2(17.7f, -8.2f)}) {
        Look(at);
        ground.tiled = false;
        screen.Draw();
        const Bitmap whole = screen.Picture();
        ground.tiled = true;
        screen.Draw();
        const Bitmap tiled = screen.Picture();
        // Edges far from a tile may come out a fraction of a pixel apart, not more.
        int differing = 0;
        for (std::size_t i = 0; i < whole.pixels.size(); ++i) {
            for (const int shift : {0, 8, 16}) {
                const int apart = static_cast<int>(whole.pixels[i] >> shift & 0xFF) -
                                  static_cast<int>(tiled.pixels[i] >> shift & 0xFF);
                if (std::abs(apart) > 100) {
                    ++differing;
                    break;
                }
            }
        }
        EXPECT_LE(differing, 10) << at.x << " " << at.y;
    }
}

TEST_F(GroundTest, OnlyTheGroundNearTheCameraIsKept) {
    constexpr Vec2 SIZE{84, 42};
    constexpr int WIDTH = 540;
    constexpr int HEIGHT = 960;
    folder.Write("Ground.svg", Ground({0, 0}, SIZE));
    Map(SIZE).tiled = true;
    Offscreen screen(WIDTH, HEIGHT);
    // At 50 pixels a unit the whole would take 4200 by 2100 pixels.
    const std::size_t whole = std::size_t{4} * 4200 * 2100;
    std::size_t most = 0;
    for (float x = -36; x <= 36; x += 0.5f) {
        Look({x, 0.3f * x});
        screen.Draw();
        most = std::max(most, screen.AtlasBytes());
    }
    EXPECT_LT(most, whole / 2);
    // Besides what is shown, only the tiles within a short reach of its edge: at most four columns of
    // 256-pixel tiles by six rows, where a whole ring around the view would take six by seven.
    EXPECT_LE(most, std::size_t{4} * 256 * 256 * 4 * 6);
    const Bitmap picture = screen.Picture();
    EXPECT_EQ(picture.At(WIDTH / 2, HEIGHT - 2) & 0xFFFFFF, 0x3A7D44U) << "no tile is missing";
}

}  // namespace
}  // namespace engine
