// Short motions of one object, in game time. They go on while the target is hidden, and several may run on
// one target at once. One ends early, without its `done`, when its owner or its target is destroyed or
// goes back to a pool.
#pragma once

#include <functional>

#include "engine/base/Math.h"
#include "engine/base/Owner.h"
#include "engine/motion/Ease.h"
#include "engine/scene/Routine.h"

namespace engine {

class Object;

class Tween {
public:
    using Done = std::function<void()>;

    Tween(const Owner& owner, Object& target, float seconds, ease::Curve curve = ease::OutQuad)
        : owner(owner), target(target), seconds(seconds), curve(curve) {}

    // To a position in the world.
    RoutineHandle Move(Vec3 to, Done done = {}) const;
    // By an offset in the parent's space; cheaper than Move, as it never works out where the object stands.
    RoutineHandle LocalMoveBy(Vec3 offset, Done done = {}) const;
    // To a local position, in one arc that rises `height` above the straight way.
    RoutineHandle LocalJump(Vec3 to, float height, Done done = {}) const;
    // Out by `offset` and back.
    RoutineHandle Punch(Vec2 offset, Done done = {}) const;
    RoutineHandle Scale(Vec3 to, Done done = {}) const;

private:
    RoutineHandle Run(std::function<void(float)> step, Done done) const;

    const Owner& owner;
    Object& target;
    float seconds;
    ease::Curve curve;
};

}  // namespace engine
