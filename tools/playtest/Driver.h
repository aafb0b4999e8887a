// Plays the real game with a player's hands, in frames of 1/60 s on a simulated device clock. A step that
// cannot be done throws and says why; so does a frame in which a callback threw.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "app/Application.h"
#include "engine/desktop/FramePacer.h"
#include "engine/render/Pixels.h"

namespace playtest {

// Thrown out of whatever step was under way. It is no failure, so it is no std::exception.
struct GameHasQuit {};

class Driver {
public:
    // In a window it draws every frame at normal speed; without one it draws only for Shot.
    Driver(const app::Options& options, std::chrono::system_clock::time_point start, bool inWindow);
    ~Driver();

    const std::filesystem::path& DataFolder() const { return application.DataFolder(); }
    // For a caller that draws frames of its own, as the benchmark does.
    app::Application& Game() { return application; }

    void Step();
    void Wait(double seconds);
    void AwaitScene(std::string_view name);

    // These take a target as Target.h describes, and allow it ten seconds to become what they need.
    void Tap(std::string_view target);
    void Type(std::string_view target, std::string_view text);
    void Expect(std::string_view target, std::string_view text = {});
    void ExpectHidden(std::string_view target);
    std::string Read(std::string_view target);
    // Leads the avatar, the shown object tagged "Player" that has a collider, by taps on the world until a
    // contact with the target (or with something within it) begins. Allows it 300 seconds.
    void Walk(std::string_view target);

    // Writes a PNG of the screen, and gives the picture.
    static engine::Bitmap Shot(const std::filesystem::path& file);
    // Fails unless the screen within the target, which must be shown, is exactly as it is in `before`.
    static void ExpectSame(const engine::Bitmap& before, std::string_view target);

    // Points are on the screen. Each takes at least a frame.
    void Send(engine::InputEvent event);
    void TapAt(engine::Vec2 point);

    // Since the last frame. Drawing a shot runs callbacks too.
    void ThrowIfCallbackFailed();

private:
    // Steps until `obstacle` has no reason left to give, and throws the last one when the time is up.
    void Await(double seconds, const std::function<std::string()>& obstacle);

    int failures;
    app::Application application;
    std::unique_ptr<engine::Window> window;
    engine::FramePacer pacer;
};

}  // namespace playtest
