/*
 * A request waits in `pending` until Step, which reads the scene's prefab into `plan` and then
 * builds the scene from it. A plain load gets through both in one Step; an asynchronous one stops
 * after the reading and builds in a later Step, once activation is allowed.
 */
#include "engine/scene/Scenes.h"

#include <spdlog/spdlog.h>

#include "engine/assets/Assets.h"
#include "engine/scene/Assembly.h"

namespace engine {

namespace {
constexpr float READY = 0.9f;
}

void Scenes::Load(std::string name) {
    LoadAsync(std::move(name))->progress = READY;
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string name) {
    pending = std::make_shared<SceneLoad>(std::move(name));
    return pending;
}

void Scenes::Step() {
    if (!pending || (pending->progress == READY && !pending->allowSceneActivation)) return;
    // Taken out first, so a scene that can't be read throws once and isn't tried again by the next
    // Step.
    const auto load = std::move(pending);
    // The plan is let go once the scene is built: the objects hold all that play needs.
    if (!plan || plan->first != load->name) {
        plan.reset();
        std::optional<Prefab> read = Assets::Get().ReadPrefab("Scenes/" + load->name);
        if (!read) throw std::runtime_error("there is no scene " + load->name);
        plan.emplace(load->name, std::move(*read));
    }
    if (load->progress < READY) {
        load->progress = READY;
        pending = load;
        return;
    }
    const Prefab scene = std::move(plan->second);
    plan.reset();
    Assembly::ReplaceScene(scene);
    active = load->name;
    load->progress = 1;
    spdlog::info("Entered {}", active);
}

}  // namespace engine
