#include "world/CamFollow.h"

#include <algorithm>
#include <array>

#include "core/ShownBounds.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "fight/FightManagerBase.h"
#include "world/MapManager.h"
#include "world/MonsterPos.h"
#include "world/MovePingPang.h"
#include "world/PathWalker.h"
#include "world/PetPos.h"

namespace game {

namespace {

// What a marker covers over the whole of its float, from its spot to the top of its swing, wherever it
// stands in that swing now: a wild pet's marker floats itself, a spawn marker only its pin.
engine::Rect SweptBounds(Object& marker) {
    engine::Rect drawn = ShownBounds(marker);
    for (const MovePingPang* floating : marker.GetComponentsInChildren<MovePingPang>()) {
        const engine::Rect now = ShownBounds(floating->GetObject());
        const float lift = floating->Lift();
        const float top = std::max(floating->floatAmplitude, lift);
        drawn.min = glm::min(drawn.min, now.min - Vec2(0, lift));
        drawn.max = glm::max(drawn.max, now.max + Vec2(0, top - lift));
    }
    return drawn;
}

bool Meets(std::span<const engine::Rect> markers, std::span<const engine::Rect> covers, Vec2 shift) {
    for (const engine::Rect& cover : covers) {
        const engine::Rect moved{cover.min + shift, cover.max + shift};
        for (const engine::Rect& marker : markers) {
            if (!marker.Intersect(moved).IsEmpty()) return true;
        }
    }
    return false;
}

}  // namespace

void CamFollow::Declare(Fields& fields) {
    fields("TargetObj", TargetObj);
    fields("keepClear", keepClear);
}

Vec2 CamFollow::ClearShift(std::span<const engine::Rect> markers, std::span<const engine::Rect> covers,
                           const engine::Rect& room, float step, float reach) {
    static constexpr std::array<Vec2, 8> WAYS = {Vec2(0, -1),  Vec2(0, 1),  Vec2(-1, 0), Vec2(1, 0),
                                                 Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)};
    const auto limited = [&](Vec2 shift) { return glm::clamp(shift, room.min, room.max); };
    if (!Meets(markers, covers, limited(Vec2(0)))) return limited(Vec2(0));
    for (float far = step; far <= reach + step / 2; far += step) {
        for (const Vec2& way : WAYS) {
            const Vec2 shift = limited(way * far);
            if (!Meets(markers, covers, shift)) return shift;
        }
    }
    return Vec2(0);
}

void CamFollow::ListMarkers(Object& map) {
    // The markers stay children of their map for as long as it is shown, so the walk through all of its
    // scenery is made once for each map.
    markersOf = &map;
    markerList.clear();
    for (MonsterPos* marker : map.GetComponentsInChildren<MonsterPos>())
        markerList.emplace_back(&marker->GetObject());
    for (PetPos* marker : map.GetComponentsInChildren<PetPos>())
        markerList.emplace_back(&marker->GetObject());
}

Vec2 CamFollow::SettleShift(Vec2 goal) {
    const auto* camera = GetObject().GetComponent<engine::Camera>();
    MapManager* maps = MapManager::Find();
    if (!camera || !maps || !maps->CurMap || keepClear.empty()) return Vec2(0);
    // The interface as it would lie over the map with the camera at its goal.
    const Vec2 away = goal - Vec2(GetTransform().Position());
    std::vector<engine::Rect> covers;
    for (const auto& cover : keepClear) {
        if (!cover || !cover->IsShown()) continue;
        const engine::Rect onScreen = ShownBounds(*cover);
        const Vec2 a = Vec2(camera->ScreenToWorld(onScreen.min)) + away;
        const Vec2 b = Vec2(camera->ScreenToWorld(onScreen.max)) + away;
        covers.push_back({glm::min(a, b), glm::max(a, b)});
    }
    if (markersOf.Get() != maps->CurMap.Get()) ListMarkers(*maps->CurMap);
    std::vector<engine::Rect> markers;
    for (const auto& marker : markerList) {
        if (marker && marker->IsShown()) markers.push_back(SweptBounds(*marker));
    }
    const engine::Rect room{glm::max(Vec2(-X_LIMIT, Y_LOW) - goal, Vec2(-SETTLE_REACH)),
                            glm::min(Vec2(X_LIMIT, Y_HIGH) - goal, Vec2(SETTLE_REACH))};
    return ClearShift(markers, covers, room, SETTLE_STEP, SETTLE_REACH);
}

void CamFollow::LateUpdate() {
    if (!TargetObj) return;
    auto& self = GetTransform();
    const Vec3 to = TargetObj->transform.LocalPosition();
    const Vec2 goal = glm::clamp(Vec2(to), Vec2(-X_LIMIT, Y_LOW), Vec2(X_LIMIT, Y_HIGH));
    const auto* walker = TargetObj->GetComponent<PathWalker>();
    if (walker && walker->IsWalking()) {
        shift = Vec2(0);
        searchedAt = -1;
    } else if (FightManagerBase::mFightLogic) {
        // The fight's stage covers the map, so there is nothing to keep clear until it ends; then the
        // search is made at once.
        searchedAt = -1;
    } else if (searchedAt < 0 || goal != searchedFor || engine::Time::Now() - searchedAt >= SETTLE_EVERY) {
        shift = SettleShift(goal);
        searchedAt = engine::Time::Now();
        searchedFor = goal;
    }
    const float t = std::clamp(2 * static_cast<float>(engine::Time::Delta()), 0.0f, 1.0f);
    Vec3 at = self.LocalPosition();
    const Vec2 aim = goal + shift;
    at.x += (aim.x - at.x) * t;
    at.y += (aim.y - at.y) * t;
    at.x = std::clamp(at.x, -X_LIMIT, X_LIMIT);
    at.y = std::clamp(at.y, Y_LOW, Y_HIGH);
    at.z = DEPTH;
    self.SetLocalPosition(at);
}

}  // namespace game
