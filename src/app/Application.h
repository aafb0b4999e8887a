// The running game: its data folder, log and settings, and the engine with the first scene loaded. Whoever
// makes one steps it, in a window or without.
#pragma once

#include <filesystem>
#include <memory>

#include "app/Options.h"
#include "engine/Engine.h"
#include "platform/DataFolderLock.h"

namespace engine {
class Window;
}

namespace service {
class EmbeddedService;
}

namespace app {

class Application {
public:
    // Throws one line that says what is missing or wrong.
    explicit Application(const Options& options);
    ~Application();

    const std::filesystem::path& DataFolder() const { return dataFolder; }
    static std::unique_ptr<engine::Window> OpenWindow();

    void Step(double seconds);
    // Takes the window's events, steps, and draws.
    void Step(double seconds, engine::Window& window);
    bool HasQuit() const { return engine.IsQuitting(); }

    // In a window and in real time, until the game quits.
    void Play();

private:
    void StartService();

    std::filesystem::path dataFolder;
    platform::DataFolderLock lock;
    // Null when the settings name other servers.
    std::unique_ptr<service::EmbeddedService> service;
    engine::Engine engine;
};

}  // namespace app
