// A map's ground, drawn in tiles near the camera.
#include <fmt/core.h>

#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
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

// Two trees and a rock, each in its own colours, in the ground's own units from its bottom left.
constexpr std::string_view SCENERY = R"(<Object name="Scenery" anchor="stretch">
    <Object anchor="bottom-left" at="16 9" size="3 4"><Image sprite="Tree"/></Object>
    <Object anchor="bottom-left" at="17.2 8.1" size="3 4"><Image sprite="Tree" color="#FFFFFFB0"/></Object>
    <Object anchor="bottom-left" at="25.5 10.5" size="2"><Image sprite="Rock"/></Object></Object>)";

// The pixels of which a channel is far apart.
int Differing(const Bitmap& one, const Bitmap& other) {
    int differing = 0;
    for (std::size_t i = 0; i < one.pixels.size(); ++i) {
        for (const int shift : {0, 8, 16}) {
            if (std::abs(static_cast<int>(one.pixels[i] >> shift & 0xFF) -
                         static_cast<int>(other.pixels[i] >> shift & 0xFF)) > 40) {
                ++differing;
                break;
            }
        }
    }
    return differing;
}

class GroundTest : public test::EngineTest {
protected:
    // `ground` adds to the attributes of the ground's image, `more` follows the ground in the map.
    Image& Map(Vec2 size, std::string_view ground = "", std::string_view more = "") {
        if (!Object::Find("Eye")) Build(R"(<Object name="Eye"><Camera/></Object>)");
        Object& map = Build(fmt::format(R"(<Object name="Map" size="{} {}">
            <Object name="Ground" anchor="stretch"><Image sprite="Ground" {}/></Object>{}</Object>)",
                                        size.x, size.y, ground, more));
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

TEST_F(GroundTest, SceneryDrawnIntoTheTilesLooksAsItDidOverThem) {
    folder.Write("Ground.svg", Ground({0, 0}, {40, 20}));
    folder.Write("Tree.svg",
                 R"(<svg width="30" height="40"><rect x="12" y="22" width="6" height="18" fill="#7A4E2D"/>
        <circle cx="15" cy="14" r="13" fill="#3F8F3A" fill-opacity="0.8"/></svg>)");
    folder.Write(
        "Rock.svg",
        R"(<svg width="20" height="20"><ellipse cx="10" cy="13" rx="9" ry="6" fill="#8A8F96"/></svg>)");
    Offscreen screen(270, 480);
    Object* map = Map({40, 20}, R"(tiled="true")", SCENERY).GetObject().Parent();
    Look({-2.3f, -0.4f});
    screen.Draw();
    const Bitmap over = screen.Picture();
    map->Child("Scenery")->SetActive(false);
    screen.Draw();
    const Bitmap bare = screen.Picture();
    map->Destroy();

    map = Map({40, 20}, R"(tiled="true" scenery="../Scenery")", SCENERY).GetObject().Parent();
    EXPECT_TRUE(map->Child("Scenery")->drawnElsewhere);
    screen.Draw();
    const Bitmap into = screen.Picture();
    // A picture may land a pixel apart where its place is rounded.
    EXPECT_GT(Differing(over, bare), 1000);
    EXPECT_LT(Differing(over, into), 150);
}

TEST_F(GroundTest, GroundThatTheInterfaceHidesIsNeitherMadeNorDrawnOver) {
    folder.Write("Ground.svg", Ground({0, 0}, {84, 42}));
    Map({84, 42}).tiled = true;
    Object& canvas =
        BuildOnCanvas(R"(<Object name="Band" size="1080 1500"><Image flat="#204060"/></Object>)");
    Offscreen screen(540, 960);
    Look({0, 0});
    screen.Draw();
    const std::size_t around = screen.AtlasBytes();
    canvas.Child("Band")->SetActive(false);
    screen.Draw();
    const std::size_t whole = screen.AtlasBytes();
    EXPECT_LT(around, whole / 2);

    // Tiles that meet inside the screen's cells cover what lies under them together, so a change there
    // draws nothing.
    canvas.Require<Canvas>().surround = {1, 0, 0, 1};
    EXPECT_TRUE(screen.Draw().empty());
}

// A fight's stage drawn in tiles takes the ground's place: the frame that shows it holds the stage's tiles
// and no longer the ground's, and the frame that shows the ground again the other way round.
TEST_F(GroundTest, TilesOfADrawingThatIsReplacedGoInTheFrameThatReplacesIt) {
    folder.Write("Ground.svg", Ground({0, 0}, {84, 42}));
    folder.Write("Stage.svg", Ground({0, 0}, {54, 96}));
    Map({84, 42}).tiled = true;
    Object& canvas = BuildOnCanvas(R"(<Object name="Stage" anchor="stretch" shown="false">
        <Image sprite="Stage" solid="true" tiled="true"/></Object>)");
    Offscreen screen(540, 960);
    Look({0, 0});
    screen.Draw();
    const std::size_t ground = screen.AtlasBytes();
    canvas.Child("Stage")->SetActive(true);
    screen.Draw();
    const std::size_t stage = screen.AtlasBytes();
    canvas.Child("Stage")->SetActive(false);
    screen.Draw();
    EXPECT_GT(ground, std::size_t{1'000'000});
    EXPECT_GT(stage, std::size_t{1'000'000});
    EXPECT_LE(stage, std::size_t{4} * 640 * 1024) << "only the stage's tiles";
    EXPECT_EQ(screen.AtlasBytes(), ground) << "only the ground's tiles";
}

}  // namespace
}  // namespace engine
