#include "bench/WalkFrame.h"

#include <fmt/core.h>

#include <ctime>
#include <fstream>

#include "app/Application.h"
#include "engine/assets/Assets.h"
#include "engine/base/Random.h"
#include "engine/desktop/Window.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"

namespace bench {

namespace {

using namespace engine;

constexpr Vec2 MAP_SIZE{84, 42};
constexpr int FRAMES = 1000;
constexpr int WARM_UP = 60;
constexpr float WALK_SPEED = 5;  // units a second
constexpr int SPRITES = 60;
// Past the ids that the asset folder hands out.
constexpr std::uint32_t GROUND_ID = 0xF0000000;

// Regions, a river and a road each stroked wide to narrow, and tufts over all, as a map's ground has.
std::string GroundDrawing() {
    std::string svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="840" height="420" viewBox="0 0 840 420">
<rect width="840" height="420" fill="#A8C686"/>
<path d="M0 0H300C260 120 180 160 0 200Z" fill="#93B874"/>
<path d="M520 420C560 300 700 260 840 250V420Z" fill="#D9C68F"/>
<path d="M600 0C620 80 720 120 840 110V0Z" fill="#B9CF95"/>
<ellipse cx="200" cy="330" rx="150" ry="70" fill="#9EC07E"/>
)";
    const std::string river = "M380 0C420 90 330 170 410 250S470 360 430 420";
    const std::string road = "M0 260C120 250 200 300 300 280S470 200 560 230S720 300 840 290";
    for (const auto& [width, color] : {std::pair{44, "#6FA7A0"}, {34, "#7EC3D6"}, {16, "#A8DCE8"}}) {
        svg +=
            fmt::format(R"(<path d="{}" fill="none" stroke="{}" stroke-width="{}"/>)", river, color, width);
    }
    for (const auto& [width, color] : {std::pair{30, "#CDB27A"}, {24, "#EBD9A8"}, {4, "#F5EBCB"}}) {
        svg += fmt::format(R"(<path d="{}" fill="none" stroke="{}" stroke-width="{}"/>)", road, color, width);
    }
    Generator random(7);
    for (int i = 0; i < 300; ++i) {
        svg += fmt::format(R"(<path d="M{} {}q3 -7 6 0" fill="none" stroke="#7FA35E" stroke-width="1.2"/>)",
                           random.Range(0.0f, 840.0f), random.Range(0.0f, 420.0f));
    }
    return svg + "</svg>";
}

void BuildMap(const Sprite& ground) {
    Object& map = Object::Create("BenchMap");
    map.transform.SetSizeDelta(MAP_SIZE);
    Image& image = map.AddComponent<Image>();
    image.sprite = &ground;
    image.tiled = true;

    const char* const scenery[] = {"pine", "tree_round", "tree_maple", "tree_blossom",
                                   "rock", "bamboo",     "cottage"};
    const char* const markers[] = {"Icon/PlayerHeadIcon/1", "Icon/PlayerHeadIcon/2"};
    Generator random(11);
    for (int i = 0; i < SPRITES; ++i) {
        const bool marker = i % 6 == 0;
        const std::string path = marker ? markers[i % 2] : fmt::format("Images/Scenery/{}", scenery[i % 7]);
        const Sprite* sprite = Assets::Get().LoadSprite(path);
        if (!sprite) throw std::runtime_error("the bench needs " + path);
        Object& object = Object::Create(path, &map);
        // In clusters, as scenery stands.
        const Vec2 cluster(random.Range(-38.0f, 38.0f), random.Range(-18.0f, 18.0f));
        object.transform.SetPosition(
            {cluster + Vec2(random.Range(-2.0f, 2.0f), random.Range(-2.0f, 2.0f)), 0});
        object.transform.SetSizeDelta(Vec2(marker ? 1.52f : random.Range(1.0f, 3.0f)));
        object.AddComponent<Image>().sprite = sprite;
    }
}

}  // namespace

double TimeWalkFrame(const app::Options& options, const std::filesystem::path& folder) {
    app::Application application(options);
    const auto window = app::Application::OpenWindow();
    for (int i = 0; i < WARM_UP; ++i) application.Step(1.0 / 60, *window);
    // The world alone: the login screen would cover it.
    if (Object* canvas = Object::Find("Canvas")) canvas->SetActive(false);

    const auto file = folder / "bench_ground.svg";
    std::ofstream(file) << GroundDrawing();
    const Sprite ground{GROUND_ID, "bench ground", file, {840, 420}};
    BuildMap(ground);
    Object& eye = Object::Create("BenchEye");
    eye.AddComponent<Camera>();

    // Back and forth over the map, and up and down, as the camera's bounds allow.
    const Vec2 low{-36, -10};
    const Vec2 high{36, 12};
    Vec2 at = low;
    Vec2 heading = glm::normalize(Vec2(1, 0.35f));
    const auto walk = [&] {
        at += heading * (WALK_SPEED / 60);
        for (int axis = 0; axis < 2; ++axis) {
            if (at[axis] < low[axis] || at[axis] > high[axis]) heading[axis] = -heading[axis];
        }
        eye.transform.SetPosition({glm::clamp(at, low, high), -10});
        application.Step(1.0 / 60, *window);
    };
    for (int i = 0; i < WARM_UP; ++i) walk();
    const std::clock_t start = std::clock();
    for (int i = 0; i < FRAMES; ++i) walk();
    return static_cast<double>(std::clock() - start) * 1000 / CLOCKS_PER_SEC / FRAMES;
}

}  // namespace bench
