/*
 * Drives a component's hooks from its state: Refresh compares being enabled and shown with what
 * has already run, and calls Awake, OnEnable or OnDisable to close the gap.
 */
#include "engine/scene/Component.h"

#include <spdlog/spdlog.h>

#include "engine/base/Guard.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Stage.h"

namespace engine {

Transform& Component::GetTransform() const {
    return object->transform;
}

void Component::SetEnabled(bool on) {
    enabled = on;
    Refresh();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!object->IsShown()) {
        spdlog::warn("A routine cannot start on {}, which is hidden", object->Path());
        return {};
    }
    return Scheduler::Get().Start(std::move(routine), *this, routines);
}

void Component::Refresh() {
    if (!awake && object->IsShown()) {
        awake = true;
        Guarded([this] { Awake(); });
    }
    const bool shouldRun = enabled && object->IsShown();
    if (shouldRun == running) return;
    // Set before the hook, so a hook that leads back here sees the new state and does not run
    // twice.
    running = shouldRun;
    Stage::Get().NoteRunningChanged(*this);
    Guarded([this] { running ? OnEnable() : OnDisable(); });
}

}  // namespace engine
