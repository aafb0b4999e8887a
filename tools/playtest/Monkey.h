// Random taps, drags, pinches and keys, mostly on live controls and never on one that quits. It has a
// generator of its own, so the game's draws depend only on what it does.
#pragma once

#include <cstdint>

#include "engine/base/Math.h"
#include "engine/base/Random.h"

namespace playtest {

class Driver;

class Monkey {
public:
    Monkey(Driver& driver, std::uint64_t seed) : driver(driver), random(seed) {}

    void Play(double seconds);

private:
    engine::Vec2 AnyPoint();
    engine::Vec2 PointOnControl();
    void Drag(engine::Vec2 from);
    // Two fingers, moving apart or together.
    void Pinch(engine::Vec2 around);
    void Type();

    Driver& driver;
    engine::Generator random;
};

}  // namespace playtest
