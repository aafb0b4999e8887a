// The real window: shows the stage, scaled to fit, and turns the desktop's events into Input's. It draws
// on the GPU when the machine has one, and in software otherwise.
#pragma once

#include <memory>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/base/Math.h"
#include "engine/render/SdlHandle.h"

union SDL_Event;

namespace engine {

class SceneRenderer;
class Viewport;

class Window {
public:
    // Throws when there is no display.
    Window(const std::string& title, const Sprite* icon);
    ~Window();

    enum class Pump { Open, CloseAsked, Terminate };
    // Queues what has happened for the next frame. Says whether the player asked the window to close, or
    // the system to end the program (a signal, a session that logs out), which nobody is there to answer.
    Pump PumpEvents();
    // Does nothing while minimised, or when the picture is the same as before.
    void Draw();

private:
    struct Video {
        Video();
        ~Video();
    };

    void Translate(const SDL_Event& event);
    void FollowTextFocus();
    // In the window's own units, which pointer events use.
    Viewport PointViewport() const;

    Video video;
    SdlHandle<SDL_Window> window;
    SdlHandle<SDL_Renderer> renderer;
    std::unique_ptr<SceneRenderer> scene;
    bool software = true;
    Vec2 pointer{0};
    // A close of the window comes before the quit that it causes; a quit without one is the system's.
    bool closeAsked = false;
};

}  // namespace engine
