/*
 * Moves an object point by point along a way found in the grid of the map shown. Update searches
 * again when the grid or the target's position has changed, then spends the frame's distance on
 * the points that remain. Without a target or a grid the object stays where it is.
 */
#include "world/PathWalker.h"

#include "engine/physics/PathGrid.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "world/MapManager.h"

namespace game {

void PathWalker::Declare(Fields& fields) {
    fields("target", target);
    fields("speed", speed);
}

void PathWalker::Halt() {
    legs.clear();
    // With the target's present spot as the heading, Update sees no move, so the object stands
    // until the target moves or the map changes.
    if (target) heading = Vec2(target->transform.Position());
}

void PathWalker::Update() {
    if (!target) return;
    const MapManager* maps = MapManager::Find();
    engine::PathGrid* now = maps ? maps->PathGraph() : nullptr;
    if (!now) return;
    const Vec2 goal(target->transform.Position());
    engine::Transform& self = GetTransform();
    if (now != grid.Get() || glm::distance(goal, heading) > MOVED) {
        grid = now;
        heading = goal;
        // Round every marker but the one walked to, whose contact would open its own fight.
        legs = now->FindPath(Vec2(self.Position()), goal, engine::PathGrid::Avoid::Markers);
        // The first point is where the walker stands.
        if (!legs.empty()) legs.erase(legs.begin());
    }
    float left = speed * static_cast<float>(engine::Time::Delta());
    Vec3 at = self.Position();
    // Distance left over at a point goes into the next leg: with 0.35 to walk and a point 0.2
    // away, 0.15 remains.
    while (!legs.empty() && left > 0) {
        const Vec2 next = legs.front();
        const float apart = glm::distance(Vec2(at), next);
        if (apart <= left) {
            at = Vec3(next, at.z);
            left -= apart;
            legs.erase(legs.begin());
        } else {
            const Vec2 step = Vec2(at) + (next - Vec2(at)) * (left / apart);
            at = Vec3(step, at.z);
            left = 0;
        }
    }
    self.SetPosition(at);
}

}  // namespace game
