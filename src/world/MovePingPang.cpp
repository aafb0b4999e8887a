/*
 * Keeps a marker swinging by chained tweens: the end of a rise starts the fall, and the end of a
 * fall starts the next rise. Both record where and when the swing began and where it ends, from
 * which `Lift` recomputes the height without asking the tween.
 */
#include "world/MovePingPang.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Time.h"

namespace game {

void MovePingPang::Declare(Fields& fields) {
    fields("floatDuration", floatDuration);
    fields("floatAmplitude", floatAmplitude);
}

void MovePingPang::Start() {
    // A random delay keeps markers that start together from bobbing in step.
    engine::Invoke(*this, engine::Random::Range(0.0f, FIRST_DELAY), [this] { Up(); });
}

float MovePingPang::SwingAt(float from, float to, double elapsed, float duration, bool rising) {
    // The lower bound avoids dividing by zero. Halfway through a rise from 0 to 0.6 the curve
    // gives 0.75, so the height is 0.45.
    const auto t = static_cast<float>(std::clamp(elapsed / std::max(duration, 1e-6f), 0.0, 1.0));
    return from + (to - from) * (rising ? engine::ease::OutQuad(t) : engine::ease::InQuad(t));
}

float MovePingPang::Lift() const {
    return SwingAt(swingFrom, lifted, engine::Time::Now() - swungAt, floatDuration, rising);
}

void MovePingPang::Up() {
    // The map is laid out in units, so a local offset is one in the world too.
    const float by = floatAmplitude - lifted;
    swingFrom = lifted;
    swungAt = engine::Time::Now();
    rising = true;
    lifted = floatAmplitude;
    engine::Tween(*this, GetObject(), floatDuration, engine::ease::OutQuad)
        .LocalMoveBy(Vec3(0, by, 0), [this] { Down(); });
}

void MovePingPang::Down() {
    // Falls by what the last rise reached, not by the current amplitude, so a changed amplitude
    // leaves no offset behind.
    const float by = -lifted;
    swingFrom = lifted;
    swungAt = engine::Time::Now();
    rising = false;
    lifted = 0;
    engine::Tween(*this, GetObject(), floatDuration, engine::ease::InQuad)
        .LocalMoveBy(Vec3(0, by, 0), [this] { Up(); });
}

}  // namespace game
