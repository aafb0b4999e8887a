// Code that waits and resumes across frames: a coroutine that returns Routine, started with
// Component::StartRoutine. Every wait lasts at least until the next frame.
//
//     Routine Blink(Ref<Object> lamp) { lamp->SetActive(true); co_await WaitSeconds(1); ... }
//
// Take parameters by value, and never make a routine of a capturing lambda.
#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        // What the routine is waiting for.
        double wakeAt = 0;
        bool unscaled = false;
        std::function<bool()> condition;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    ~Routine() {
        if (handle) handle.destroy();
    }

private:
    friend class Scheduler;
    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

class WaitSeconds : public std::suspend_always {
public:
    explicit WaitSeconds(double seconds) : WaitSeconds(seconds, false) {}
    void await_suspend(Routine::Handle routine) const;

protected:
    WaitSeconds(double seconds, bool unscaled) : seconds(seconds), unscaled(unscaled) {}

private:
    double seconds;
    bool unscaled;
};

class WaitUnscaledSeconds : public WaitSeconds {
public:
    explicit WaitUnscaledSeconds(double seconds) : WaitSeconds(seconds, true) {}
};

class NextFrame : public WaitSeconds {
public:
    NextFrame() : WaitSeconds(0) {}
};

// The condition must be a named local: g++ 12 miscompiles a temporary lambda inside co_await.
template <class Condition>
class WaitUntil : public std::suspend_always {
public:
    explicit WaitUntil(Condition& condition) : condition(condition) {}
    explicit WaitUntil(Condition&&) = delete;
    void await_suspend(Routine::Handle routine) const { routine.promise().condition = std::ref(condition); }

private:
    Condition& condition;
};

// Names a routine, a delayed call or a tween that was started. Dropping it stops nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    // A routine that stops itself still runs to its next wait.
    void Stop();

private:
    friend class Scheduler;
    struct Task;
    explicit RoutineHandle(const std::shared_ptr<Task>& task) : task(task) {}

    std::weak_ptr<Task> task;
};

}  // namespace engine
