#include "bench/WalkFrame.h"

#include <fmt/core.h>

#include <chrono>
#include <ctime>

#include "app/Application.h"
#include "engine/desktop/Window.h"
#include "engine/render/Camera.h"
#include "engine/scene/Assembly.h"

namespace bench {

namespace {

using namespace engine;

constexpr int FRAMES = 1000;
constexpr int WARM_UP = 60;
constexpr float WALK_SPEED = 5;  // units a second
constexpr auto KEY_TIME = std::chrono::seconds(20);

}  // namespace

double TimeWalkFrame(const app::Options& options, const std::filesystem::path& /*folder*/) {
    {
        // The embedded service makes its key on the first start in a data folder, which is no part of
        // walking.
        app::Application first(options);
        const auto window = app::Application::OpenWindow();
        const auto started = std::chrono::steady_clock::now();
        while (options.dataDir && !std::filesystem::exists(*options.dataDir / "Service" / "Key.xml") &&
               std::chrono::steady_clock::now() - started < KEY_TIME) {
            first.Step(1.0 / 60, *window);
        }
    }
    app::Application application(options);
    const auto window = app::Application::OpenWindow();
    for (int i = 0; i < WARM_UP; ++i) application.Step(1.0 / 60, *window);
    // The world alone: the login screen would cover it.
    if (Object* canvas = Object::Find("Canvas")) canvas->SetActive(false);

    // The first map as shipped: its ground, its scenery and its markers.
    Assembly::Instantiate("Maps/Map_0");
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
