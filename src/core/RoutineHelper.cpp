/*
 * Starts routines and waits on a single component, which Host makes on first use and makes again
 * if it is gone.
 */
#include "core/RoutineHelper.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scheduler.h"

namespace game {

void RoutineHelper::StartRoutine(Routine routine) {
    Host().StartRoutine(std::move(routine));
}

RoutineHandle RoutineHelper::WaitTime(float seconds, std::function<void()> callback) {
    // An empty callback becomes one that does nothing, so the wait still has something to call.
    return engine::Invoke(
        Host(), seconds, callback ? std::move(callback) : [] {});
}

RoutineHelper::TaskBehaviour& RoutineHelper::Host() {
    if (!mTask) {
        Object& host = Object::Create("RoutineHelper");
        host.persistent = true;
        mTask = &host.AddComponent<TaskBehaviour>();
    }
    return *mTask;
}

}  // namespace game
