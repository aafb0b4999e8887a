// Resumes the waiting routines once a frame, in the order in which they were started. Delayed calls,
// repeating calls and tweens are routines too.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Owner.h"
#include "engine/base/Service.h"
#include "engine/scene/Routine.h"

namespace engine {

class Scheduler : public Service<Scheduler> {
public:
    // Runs the first step at once. The routine ends when either lease lapses.
    RoutineHandle Start(Routine routine, const Lease& owner, const Lease& second);
    RoutineHandle Start(Routine routine, const Lease& owner) {
        return Start(std::move(routine), owner, owner);
    }

    void Step();
    void Clear() { tasks.clear(); }

private:
    using Task = RoutineHandle::Task;
    static bool IsDue(Task& task);
    static void Resume(Task& task);

    std::vector<std::shared_ptr<Task>> tasks;
};

// Calls in game time, which go on while their owner is hidden.
RoutineHandle Invoke(const Owner& owner, double delay, std::function<void()> call);
RoutineHandle InvokeRepeating(const Owner& owner, double delay, double period, std::function<void()> call);

}  // namespace engine
