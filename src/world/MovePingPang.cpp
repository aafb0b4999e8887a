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
    engine::Invoke(*this, engine::Random::Range(0.0f, FIRST_DELAY), [this] { Up(); });
}

void MovePingPang::Up() {
    Swing(floatAmplitude, engine::ease::OutQuad, &MovePingPang::Down);
}

void MovePingPang::Down() {
    Swing(0, engine::ease::InQuad, &MovePingPang::Up);
}

void MovePingPang::Swing(float to, engine::ease::Curve curve, void (MovePingPang::*then)()) {
    // The map is laid out in units, so a local offset is one in the world too.
    const float by = to - lifted;
    swingFrom = lifted;
    lifted = to;
    swingStart = engine::Time::Now();
    swingCurve = curve;
    engine::Tween(*this, GetObject(), floatDuration, curve).LocalMoveBy(Vec3(0, by, 0), [this, then] {
        (this->*then)();
    });
}

float MovePingPang::Lift() const {
    if (!swingCurve || !(floatDuration > 0)) return lifted;
    const auto t =
        static_cast<float>(std::clamp((engine::Time::Now() - swingStart) / floatDuration, 0.0, 1.0));
    return swingFrom + (lifted - swingFrom) * swingCurve(t);
}

}  // namespace game
