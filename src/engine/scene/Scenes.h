// Switches between the scenes in "Scenes/<name>.xml". A switch takes effect after the current frame.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/assets/Prefab.h"
#include "engine/base/Service.h"

namespace engine {

// A scene being loaded in the background. Held back, it stays at a progress of 0.9.
struct SceneLoad {
    std::string name;
    float progress = 0;
    bool allowSceneActivation = true;
};

class Scenes : public Service<Scenes> {
public:
    // Either kind of load replaces one that is still under way.
    void Load(std::string name);
    std::shared_ptr<SceneLoad> LoadAsync(std::string name);

    // Empty before the first scene.
    const std::string& Active() const { return active; }

    // Between frames, for the engine's loop. Throws, and keeps the old scene, when the new one is faulty.
    void Step();

private:
    std::string active;
    std::shared_ptr<SceneLoad> pending;
    std::optional<std::pair<std::string, Prefab>> plan;  // of the scene pending
};

}  // namespace engine
