#include "playtest/Driver.h"

#include <fmt/core.h>

#include "engine/base/Guard.h"
#include "engine/base/Strings.h"
#include "engine/desktop/Window.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/PathGrid.h"
#include "engine/render/Camera.h"
#include "engine/render/Offscreen.h"
#include "engine/ui/InputField.h"
#include "platform/DeviceClock.h"
#include "platform/HttpClient.h"
#include "platform/LocalAds.h"
#include "playtest/Target.h"

namespace playtest {

using namespace engine;

namespace {

using Kind = InputEvent::Kind;

constexpr int FRAME_RATE = 60;
constexpr int HTTP_LATENCY_FRAMES = 3;
// Seconds of game time.
constexpr double PATIENCE = 10;
constexpr double SCENE_PATIENCE = 60;
constexpr double WALK_PATIENCE = 300;
// A walk taps again this often, as more of the way comes into view.
constexpr int TAP_PERIOD_FRAMES = FRAME_RATE;
// Map units between the points of a way that are tried for a tap, and screen units that a tap keeps
// from the edge.
constexpr float WAY_STEP = 0.25f;
constexpr float EDGE = 40;
// Map units: a tap this near the avatar leads nowhere, and a way under the interface is tapped beside, at
// most this far off.
constexpr float NEAR_AVATAR = 0.5f;
constexpr float FARTHEST_ASIDE = 3;

// Time must be simulated before the game first reads it.
const app::Options& Simulated(const app::Options& options, std::chrono::system_clock::time_point start) {
    platform::DeviceClock::Simulate(start);
    platform::HttpClient::Shared().SetFixedLatency(HTTP_LATENCY_FRAMES);
    platform::LocalAds::SetRepeatable(true);
    return options;
}

// Empty when it is shown.
std::string WhyNotShown(const Object* object, std::string_view target) {
    if (object && object->IsShown()) return {};
    return fmt::format("{} {}", target,
                       object                    ? "is hidden"
                       : target.starts_with('"') ? "labels no uncovered control"
                                                 : "does not exist");
}

// The point of the screen nearest the end of the way from the avatar to the goal that a tap reaches, or
// empty with the reason.
std::optional<Vec2> WayPoint(Object& avatar, Object& goal, std::string_view target, std::string& reason) {
    const Camera* camera = Camera::Main();
    if (!camera) {
        reason = "no camera shows the world";
        return std::nullopt;
    }
    const Vec2 from(avatar.transform.Position());
    const Vec2 to(goal.transform.Position());
    std::vector<Vec2> way{from, to};
    const PathGrid* grid = Stage::Get().FindComponent<PathGrid>();
    if (grid) {
        // The way that the avatar takes, round the other markers, so that no tap lands on one of them.
        way = grid->FindPath(from, to, PathGrid::Avoid::Markers);
        if (way.empty()) {
            reason = fmt::format("no way leads from the avatar to {}", target);
            return std::nullopt;
        }
    }
    const Rect inside{Vec2(EDGE), SCREEN_SIZE - EDGE};
    const auto tappable = [&](Vec2 point) -> std::optional<Vec2> {
        const Vec2 on = camera->WorldToScreen({point, 0});
        if (inside.Contains(on) && !Pointer::Hit(on)) return on;
        return std::nullopt;
    };
    // Where the avatar stands, a tap leads nowhere.
    const bool farOff = glm::distance(from, to) >= NEAR_AVATAR;
    const auto points = [&](auto&& visit) -> std::optional<Vec2> {
        for (std::size_t leg = way.size() - 1; leg > 0; --leg) {
            const float length = glm::distance(way[leg - 1], way[leg]);
            for (float back = 0; back <= length; back += WAY_STEP) {
                const Vec2 point = glm::mix(way[leg], way[leg - 1], back / length);
                if (farOff && glm::distance(point, from) < NEAR_AVATAR) continue;
                if (auto tap = visit(point)) return tap;
            }
        }
        return std::nullopt;
    };
    if (auto tap = points(tappable)) return tap;
    // A way along the map's edge can run under the header or the log the whole time it is in sight. A player
    // taps the open ground beside it instead, nearer the middle of the screen.
    const auto beside = [&](Vec2 point) -> std::optional<Vec2> {
        const float inwards = camera->WorldToScreen({point, 0}).y < SCREEN_SIZE.y / 2 ? 1.0f : -1.0f;
        for (float aside = WAY_STEP; aside <= FARTHEST_ASIDE; aside += WAY_STEP) {
            const Vec2 moved = point + Vec2(0, inwards * aside);
            if (grid && !grid->IsWalkable(moved)) break;
            // Where the avatar would stop on another marker, its contact would begin.
            if (grid && !grid->IsWalkable(moved, PathGrid::Avoid::Markers)) continue;
            if (auto tap = tappable(moved)) return tap;
        }
        return std::nullopt;
    };
    if (auto tap = points(beside)) return tap;
    reason = fmt::format("the way to {} is off the screen or covered", target);
    return std::nullopt;
}

}  // namespace

Driver::Driver(const app::Options& options, std::chrono::system_clock::time_point start, bool inWindow)
    : failures(FailureCount()),
      application(Simulated(options, start)),
      window(inWindow ? app::Application::OpenWindow() : nullptr) {}

Driver::~Driver() {
    platform::DeviceClock::UseSystem();
    platform::HttpClient::Shared().SetFixedLatency(0);
    platform::LocalAds::SetRepeatable(false);
}

void Driver::Step() {
    if (window) {
        pacer.Wait(FRAME_RATE);
        application.Step(1.0 / FRAME_RATE, *window);
    } else {
        application.Step(1.0 / FRAME_RATE);
    }
    ThrowIfCallbackFailed();
    if (application.HasQuit()) throw GameHasQuit();
}

void Driver::Wait(double seconds) {
    for (auto frames = std::llround(seconds * FRAME_RATE); frames > 0; --frames) Step();
}

void Driver::AwaitScene(std::string_view name) {
    Await(SCENE_PATIENCE, [name] {
        const std::string& active = Scenes::Get().Active();
        return active == name ? "" : "the scene is still " + active;
    });
}

void Driver::Tap(std::string_view target) {
    Vec2 point;
    Await(PATIENCE, [&]() -> std::string {
        Object* object = FindTarget(target);
        if (!object || !object->IsShown()) return WhyNotShown(object, target);
        ScrollIntoView(*object);
        const auto reachable = ReachablePoint(*object);
        if (!reachable) {
            const Object* cover = Pointer::Hit(object->transform.WorldRect().Center());
            return fmt::format("{} {}", target,
                               cover ? "is covered by " + cover->Path() : "cannot be reached");
        }
        point = *reachable;
        const Object* pressed = Pointer::PressTarget(point);
        const Control* control = pressed ? pressed->GetComponent<Control>() : nullptr;
        return control && !control->interactable ? fmt::format("{} is disabled", target) : "";
    });
    TapAt(point);
}

void Driver::Type(std::string_view target, std::string_view text) {
    Tap(target);
    const auto* field = dynamic_cast<const InputField*>(Input::Get().Focus());
    if (!field) throw std::runtime_error(fmt::format("{} is not an input field", target));
    Input::Get().Push({.kind = Kind::Key, .key = Key::End});
    for (auto left = DecodeUtf8(field->GetText()).size(); left > 0; --left) {
        Input::Get().Push({.kind = Kind::Key, .key = Key::Backspace});
    }
    Input::Get().Push({.kind = Kind::Text, .text = std::string(text)});
    Send({.kind = Kind::Key, .key = Key::Enter});
}

void Driver::Expect(std::string_view target, std::string_view text) {
    Await(PATIENCE, [&] {
        Object* object = FindTarget(target);
        if (!object || !object->IsShown()) return WhyNotShown(object, target);
        const std::string read = TextOf(*object);
        return read.find(text) != std::string::npos ? "" : fmt::format("{} reads \"{}\"", target, read);
    });
}

void Driver::ExpectHidden(std::string_view target) {
    Await(PATIENCE, [target] {
        const Object* object = FindTarget(target);
        return object && object->IsShown() ? fmt::format("{} is shown", target) : "";
    });
}

std::string Driver::Read(std::string_view target) {
    Object* object = nullptr;
    Await(PATIENCE, [&] {
        object = FindTarget(target);
        return object ? "" : WhyNotShown(object, target);
    });
    return TextOf(*object);
}

void Driver::Walk(std::string_view target) {
    const Owner watch;
    Ref<Object> goal;
    bool touched = false;
    Contacts::Get().began.AddListener(watch, [&](Object& one, Object& other) {
        const auto reaches = [&goal](const Object& avatar, const Object& reached) {
            return avatar.tag == AVATAR_TAG && goal && reached.IsWithin(*goal);
        };
        touched = touched || reaches(one, other) || reaches(other, one);
    });
    std::string reason;
    int sinceTap = TAP_PERIOD_FRAMES;
    for (auto frames = std::llround(WALK_PATIENCE * FRAME_RATE); !touched; --frames, ++sinceTap, Step()) {
        if (frames <= 0) throw std::runtime_error(reason);
        // Between taps the avatar walks on, and the listener hears it arrive: looking the scene over at
        // every frame would cost more than the walk.
        if (sinceTap < TAP_PERIOD_FRAMES) continue;
        Object* object = FindTarget(target);
        Object* avatar = FindAvatar();
        goal = object;
        // Already there, from before the walk.
        if (object && avatar && Contacts::Get().AreTouching(*avatar, *object)) return;
        if (!object || !object->IsShown()) {
            reason = WhyNotShown(object, target);
        } else if (!avatar) {
            reason = fmt::format("nothing shown with a collider is tagged {}", AVATAR_TAG);
        } else {
            const float apart = glm::distance(avatar->transform.Position(), object->transform.Position());
            reason = fmt::format("the avatar has not touched {}, {:.1f} units away", target, apart);
            // A way that cannot be tapped now is looked for again a tap period later, as the camera moves.
            sinceTap = 0;
            if (const auto point = WayPoint(*avatar, *object, target, reason)) {
                TapAt(*point);
                frames -= 2;
            }
        }
    }
}

Bitmap Driver::Shot(const std::filesystem::path& file) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    Offscreen picture(static_cast<int>(SCREEN_SIZE.x), static_cast<int>(SCREEN_SIZE.y));
    picture.Draw();
    picture.SavePng(file);
    return picture.Picture();
}

void Driver::ExpectSame(const Bitmap& before, std::string_view target) {
    Object* object = FindTarget(target);
    if (!object || !object->IsShown()) throw std::runtime_error(fmt::format("{} is not shown", target));
    // A shot's pixels are the canvas's units, counted from the top.
    const Rect area = object->transform.WorldRect();
    const PixelRect part{
        static_cast<int>(std::lround(area.min.x)), static_cast<int>(std::lround(SCREEN_SIZE.y - area.max.y)),
        static_cast<int>(std::lround(area.Size().x)), static_cast<int>(std::lround(area.Size().y))};
    Offscreen picture(static_cast<int>(SCREEN_SIZE.x), static_cast<int>(SCREEN_SIZE.y));
    picture.Draw();
    const Bitmap was = before.Crop(part);
    const Bitmap now = picture.Picture().Crop(part);
    std::size_t differ = 0;
    for (std::size_t i = 0; i < now.pixels.size(); ++i) differ += now.pixels[i] != was.pixels[i];
    if (differ > 0) {
        throw std::runtime_error(fmt::format("{} of the {} pixels within {} differ from the shot", differ,
                                             now.pixels.size(), target));
    }
}

void Driver::Send(InputEvent event) {
    Input::Get().Push(std::move(event));
    Step();
}

void Driver::TapAt(Vec2 point) {
    Send({.kind = Kind::Down, .position = point});
    Send({.kind = Kind::Up, .position = point});
}

void Driver::ThrowIfCallbackFailed() {
    if (std::exchange(failures, FailureCount()) != FailureCount()) {
        throw std::runtime_error("an exception ended a callback");
    }
}

void Driver::Await(double seconds, const std::function<std::string()>& obstacle) {
    for (auto frames = std::llround(seconds * FRAME_RATE);; --frames, Step()) {
        const std::string reason = obstacle();
        if (reason.empty()) return;
        if (frames == 0) throw std::runtime_error(reason);
    }
}

}  // namespace playtest
