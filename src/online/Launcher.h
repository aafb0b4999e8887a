// The first scene: shows the game's name for a moment, then goes on to the login scene.
#pragma once

#include <memory>

#include "core/EngineTypes.h"
#include "engine/scene/Scenes.h"

namespace game {

class Launcher : public Component {
public:
    void Start() override { StartRoutine(StartUp()); }

private:
    Routine StartUp();

    std::shared_ptr<engine::SceneLoad> mAsyncOperation;
};

}  // namespace game
