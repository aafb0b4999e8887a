#include "world/MovePingPang.h"

#include "engine/base/Random.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scheduler.h"

namespace game {

void MovePingPang::Declare(Fields& fields) {
    fields("floatDuration", floatDuration);
    fields("floatAmplitude", floatAmplitude);
}

void MovePingPang::Start() {
    engine::Invoke(*this, engine::Random::Range(0.0f, FIRST_DELAY), [this] { Up(); });
}

void MovePingPang::Up() {
    // The map is laid out in units, so a local offset is one in the world too.
    const float by = floatAmplitude - lifted;
    lifted = floatAmplitude;
    engine::Tween(*this, GetObject(), floatDuration, engine::ease::OutQuad)
        .LocalMoveBy(Vec3(0, by, 0), [this] { Down(); });
}

void MovePingPang::Down() {
    const float by = -lifted;
    lifted = 0;
    engine::Tween(*this, GetObject(), floatDuration, engine::ease::InQuad)
        .LocalMoveBy(Vec3(0, by, 0), [this] { Up(); });
}

}  // namespace game
