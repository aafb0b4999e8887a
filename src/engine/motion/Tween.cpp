/*
 * Runs motions as coroutines: a method builds a step that takes the fraction of time passed, and
 * Run starts it on the Scheduler. Moves add only the change since their last step; Punch and Scale
 * hold a Loan in the step, so that destroying the step takes their temporary changes back.
 */
#include "engine/motion/Tween.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Time.h"

namespace engine {

namespace {

// `step` gets the fraction of the time that has passed, and exactly 1 the last time.
Routine Animate(double seconds, std::function<void(float)> step, Tween::Done done) {
    const double start = Time::Now();
    for (bool finished = false; !finished;) {
        co_await NextFrame();
        const double elapsed = Time::Now() - start;
        // The allowance saves a frame when rounding leaves the time just short. A tween of 0
        // seconds finishes here, before the division.
        finished = elapsed >= seconds - 1e-6;
        step(finished ? 1 : static_cast<float>(elapsed / seconds));
    }
    // Drops the step's Loan first, so that `done` finds it repaid and can start another tween.
    step = nullptr;
    if (done) done();
}

// What a tween has changed only for as long as it runs. It is taken back however the tween ends.
struct Loan {
    explicit Loan(Object& target) : target(&target) {}
    // A copy would take the same nudge back twice.
    Loan(const Loan&) = delete;
    ~Loan() {
        if (!target) return;
        Transform& transform = target->transform;
        transform.nudge -= nudge;
        // Adding and subtracting leaves rounding errors; a remainder shorter than 0.01 becomes
        // zero.
        if (glm::length(transform.nudge) < 1e-2f) transform.nudge = Vec2(0);
        if (restingScale) transform.restingScale.reset();
    }

    Ref<Object> target;
    Vec2 nudge{0};
    bool restingScale = false;
};

}  // namespace

// Moves add what each frame contributes, which is how two of them stack.
RoutineHandle Tween::Move(Vec3 to, Done done) const {
    Transform& transform = target.transform;
    const auto step = [&transform, way = to - transform.Position(), curve = curve,
                       last = 0.0f](float t) mutable {
        // With a linear curve and a way of 100, going from 0.25 to 0.5 adds 25, wherever other
        // tweens have put the target.
        transform.SetPosition(transform.Position() + way * (curve(t) - std::exchange(last, curve(t))));
    };
    return Run(step, std::move(done));
}

RoutineHandle Tween::LocalMoveBy(Vec3 offset, Done done) const {
    Transform& transform = target.transform;
    const auto step = [&transform, offset, curve = curve, last = 0.0f](float t) mutable {
        // By the offset alone: no need to work out where the anchors are.
        transform.anchoredPosition += offset * (curve(t) - std::exchange(last, curve(t)));
    };
    return Run(step, std::move(done));
}

RoutineHandle Tween::LocalJump(Vec3 to, float height, Done done) const {
    Transform& transform = target.transform;
    const auto step = [&transform, way = to - transform.LocalPosition(), height, curve = curve,
                       last = Vec3(0)](float t) mutable {
        // The arc is 0 at both ends and full halfway: a height of 50 adds 37.5 at 0.25 and 50 at
        // 0.5. It follows time, not the curve.
        const Vec3 offset = way * curve(t) + Vec3(0, 4 * height * t * (1 - t), 0);
        transform.anchoredPosition += offset - std::exchange(last, offset);
    };
    return Run(step, std::move(done));
}

RoutineHandle Tween::Punch(Vec2 offset, Done done) const {
    constexpr float OUTWARD = 1.0f / 3;
    // Shared because std::function needs a step that can be copied; the last copy to go returns
    // the loan.
    const auto step = [loan = std::make_shared<Loan>(target), offset, curve = curve](float t) {
        // Out in the first third, back in the rest: at 2/3 the way back is half done.
        const Vec2 nudge =
            offset * (t < OUTWARD ? curve(t / OUTWARD) : 1 - curve((t - OUTWARD) / (1 - OUTWARD)));
        loan->target->transform.nudge += nudge - std::exchange(loan->nudge, nudge);
    };
    return Run(step, std::move(done));
}

RoutineHandle Tween::Scale(Vec3 to, Done done) const {
    const auto step = [loan = std::make_shared<Loan>(target), from = target.transform.localScale, to,
                       curve = curve](float t) {
        Transform& transform = loan->target->transform;
        // The last step sets the end value itself, free of rounding and of where the curve ends.
        transform.localScale = t == 1 ? to : from + (to - from) * curve(t);
        // Takes the larger size on each axis, with mirroring ignored: from -1 to 0.5 gives 1.
        transform.restingScale = glm::max(glm::abs(from), glm::abs(to));
        loan->restingScale = true;
    };
    return Run(step, std::move(done));
}

RoutineHandle Tween::Run(std::function<void(float)> step, Done done) const {
    return Scheduler::Get().Start(Animate(seconds, std::move(step), std::move(done)), owner, target);
}

}  // namespace engine
