// The first scene: shows the game's name for a moment, fetches the remote configuration, and goes on to the
// login scene whether or not that worked.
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
    // Runs one of the steps below. If it throws, the rest are skipped.
    void Attempt(void (Launcher::*step)());

    void AskPreConfig();
    void AskDevice();
    void AskAdConfig();
    void ShowLogin() { mAsyncOperation->allowSceneActivation = true; }

    std::shared_ptr<engine::SceneLoad> mAsyncOperation;
};

}  // namespace game
