// Runs routines and timed waits for classes that are not components, on one host that outlives scenes.
#pragma once

#include <functional>

#include "core/EngineTypes.h"

namespace game {

class RoutineHelper {
public:
    static void StartRoutine(Routine routine);

    // Calls back after that much game time. The callback may be empty.
    static RoutineHandle WaitTime(float seconds, std::function<void()> callback);
    template <class Callback, class First, class... Rest>
    static RoutineHandle WaitTime(float seconds, Callback callback, First first, Rest... rest) {
        return WaitTime(seconds, [call = std::function<void(First, Rest...)>(callback), first, rest...] {
            if (call) call(first, rest...);
        });
    }
    static void CancelWait(RoutineHandle& handle) { handle.Stop(); }

private:
    class TaskBehaviour : public Component {};

    static TaskBehaviour& Host();

    static inline Ref<TaskBehaviour> mTask;
};

}  // namespace game
