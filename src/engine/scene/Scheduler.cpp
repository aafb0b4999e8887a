/*
 * Runs coroutines from frame to frame. Start takes a routine to its first wait, the wait leaves a
 * wake time or a condition in the promise, and Step resumes whatever is due. A task stays live
 * until it ends or either of its leases lapses. Step erases the dead ones only after its loop, so
 * the indices hold while routines run.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/base/Guard.h"
#include "engine/scene/Time.h"

namespace engine {

namespace {

// Thirty frames of 1/60 s must count as half a second, however the sum was rounded.
constexpr double TOLERANCE = 1e-6;

Routine CallOnce(double delay, std::function<void()> call) {
    co_await WaitSeconds(delay);
    call();
}

Routine CallRepeatedly(double delay, double period, std::function<void()> call) {
    // The next call counts from when this one was due, so lateness doesn't add up, but missed
    // calls are skipped. With a period of 1 and a call due at 5, one made at 5.3 is followed by 6,
    // and one made at 7.5 by the next frame.
    for (double due = Time::Now() + delay;; due = std::max(due + period, Time::Now())) {
        co_await WaitSeconds(due - Time::Now());
        // An exception that left the body would end the coroutine and all later calls with it.
        Guarded(call);
    }
}

}  // namespace

struct RoutineHandle::Task {
    Routine routine;
    Lease owner;
    Lease second;
    std::uint64_t lastFrame = 0;
    bool ended = false;

    bool IsLive() const { return !ended && owner.IsValid() && second.IsValid(); }
};

void Routine::promise_type::unhandled_exception() {
    Guarded([] { std::rethrow_exception(std::current_exception()); });
}

void WaitSeconds::await_suspend(Routine::Handle routine) const {
    routine.promise().unscaled = unscaled;
    routine.promise().wakeAt = (unscaled ? Time::UnscaledNow() : Time::Now()) + seconds - TOLERANCE;
}

bool RoutineHandle::IsRunning() const {
    const auto held = task.lock();
    return held && held->IsLive();
}

void RoutineHandle::Stop() {
    // Only marks the task, as a routine may stop itself and its frame must not be destroyed while
    // it runs.
    if (const auto held = std::exchange(task, {}).lock()) held->ended = true;
}

RoutineHandle Scheduler::Start(Routine routine, const Lease& owner, const Lease& second) {
    const auto task = std::make_shared<Task>(std::move(routine), owner, second);
    if (!task->IsLive()) return {};
    tasks.push_back(task);
    Resume(*task);
    return RoutineHandle(task);
}

void Scheduler::Step() {
    // By index: a step may start further routines.
    for (std::size_t i = 0; i < tasks.size(); ++i) {  // NOLINT(modernize-loop-convert)
        // Refers to the task, not to the vector's slot, so it survives growth of the vector during
        // Resume.
        Task& task = *tasks[i];
        if (task.IsLive() && IsDue(task)) Resume(task);
    }
    std::erase_if(tasks, [](const auto& task) { return !task->IsLive(); });
}

bool Scheduler::IsDue(Task& task) {
    // A routine started during this Step has already run in Start, and a zero wait would otherwise
    // be due again at once.
    if (task.lastFrame == Time::Frame()) return false;
    const auto& wait = task.routine.handle.promise();
    if (!wait.condition) return (wait.unscaled ? Time::UnscaledNow() : Time::Now()) >= wait.wakeAt;
    try {
        return wait.condition();
    } catch (const std::exception& failure) {
        ReportFailure(failure);
        task.ended = true;
        return false;
    }
}

void Scheduler::Resume(Task& task) {
    task.lastFrame = Time::Frame();
    // Cleared before resuming, because a timed wait doesn't reset it and IsDue looks at the
    // condition first.
    task.routine.handle.promise().condition = nullptr;
    task.routine.handle.resume();
    if (task.routine.handle.done()) task.ended = true;
}

RoutineHandle Invoke(const Owner& owner, double delay, std::function<void()> call) {
    return Scheduler::Get().Start(CallOnce(delay, std::move(call)), owner);
}

RoutineHandle InvokeRepeating(const Owner& owner, double delay, double period, std::function<void()> call) {
    return Scheduler::Get().Start(CallRepeatedly(delay, period, std::move(call)), owner);
}

}  // namespace engine
