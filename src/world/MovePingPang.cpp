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
    const Vec3 at = GetTransform().Position();
    engine::Tween(*this, GetObject(), floatDuration, engine::ease::OutQuad)
        .Move(at + Vec3(0, floatAmplitude, 0), [this] { Down(); });
}

void MovePingPang::Down() {
    const Vec3 at = GetTransform().Position();
    engine::Tween(*this, GetObject(), floatDuration, engine::ease::InQuad)
        .Move(at - Vec3(0, floatAmplitude, 0), [this] { Up(); });
}

}  // namespace game
