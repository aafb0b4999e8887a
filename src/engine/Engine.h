// Owns the engine's parts and steps them through a frame. It has no window of its own, so the same frames
// run on a desktop, in a playtest and in a test.
#pragma once

#include <filesystem>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "engine/physics/Contacts.h"
#include "engine/render/Font.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Stage.h"

namespace engine {

class Engine : public Service<Engine> {
public:
    // Throws when the folder or the font is missing.
    Engine(const std::filesystem::path& assetFolder, const std::string& fontPattern);
    ~Engine();

    // One frame: a scene switch, input, Start, FixedUpdate with the trigger contacts after each round of
    // it, Update, routines and tweens, LateUpdate, and last the freeing of what was destroyed.
    void Step(double seconds);

    // The frame that is running still finishes.
    void Quit() { quitting = true; }
    bool IsQuitting() const { return quitting; }

    int targetFrameRate = 60;

private:
    Assets assets;
    Font font;
    ComponentRegistry components;
    Input input;
    Scenes scenes;
    Stage stage;
    Contacts contacts;
    Scheduler scheduler;
    double unfixedSeconds = 0;
    bool quitting = false;
    bool quitAnnounced = false;
};

}  // namespace engine
