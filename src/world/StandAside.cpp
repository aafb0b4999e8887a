/*
 * Picks a goal in each LateUpdate, the offset or home, from the walker and contacts that Start
 * found among the parents, and eases the local position towards it.
 */
#include "world/StandAside.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "world/CollisionManager.h"
#include "world/PathWalker.h"

namespace game {

void StandAside::Declare(Fields& fields) {
    fields("offset", offset);
}

void StandAside::Start() {
    walker = GetObject().GetComponentInParents<PathWalker>();
    contacts = GetObject().GetComponentInParents<Move::CollisionManager>();
}

Vec2 StandAside::Ease(Vec2 at, Vec2 goal, float dt) {
    // Covers 10 * dt of the way left: at dt = 0.02, 10 units become 8. From 0.1 seconds on, the
    // clamp lands it on the goal without overshooting.
    const float t = std::clamp(EASE_PER_SECOND * dt, 0.0f, 1.0f);
    return at + (goal - at) * t;
}

void StandAside::LateUpdate() {
    const bool aside = walker && contacts && !walker->IsWalking() && contacts->TouchesMarker();
    auto& self = GetTransform();
    const Vec3 at = self.LocalPosition();
    const Vec2 next = Ease(Vec2(at), aside ? offset : Vec2(0), static_cast<float>(engine::Time::Delta()));
    // Standing still in place, as it mostly does, it leaves its place alone.
    if (next != Vec2(at)) self.SetLocalPosition(Vec3(next, at.z));
}

}  // namespace game
