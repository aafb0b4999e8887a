// The two shipped maps, walked on their own walk graphs: every marker, the gate and the arrival point can
// be reached from where a new character starts (the first map) or arrives (the second), standing on open
// ground, and the way to one never touches another marker anywhere on its float, which would open that
// marker's fight instead. Roaming pets may be dropped anywhere in their own areas, so those hold for every
// place they may be dropped at too.
#include <fmt/core.h>

#include <algorithm>
#include <limits>

#include "engine/physics/Collider.h"
#include "engine/physics/PathGrid.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "support/EngineTest.h"
#include "world/CamFollow.h"
#include "world/MapItem.h"
#include "world/MonsterPos.h"
#include "world/MovePingPang.h"
#include "world/PetPos.h"
#include "world/TransmitItem.h"

namespace game {
namespace {

// Where a new character stands on the first map, from the map's middle.
constexpr Vec2 START{6.0f - 42, 19.0f - 21};
// The avatar's collider and a marker's, which touch below the sum.
constexpr float AVATAR = 0.4f;
// A marker's collider, how high it floats, and the width of its picture.
constexpr float PET = 0.5f;
constexpr float FLOAT = 0.6f;
constexpr float PICTURE = 1.4f;

float Reach(const Object& object) {
    const auto* collider = object.GetComponent<engine::Collider>();
    return collider ? collider->radius * object.transform.WorldScale().x : 0;
}

// How near a walk along `path` comes to the middle of `marker` as it floats up and down.
float Nearest(const std::vector<Vec2>& path, Object& marker) {
    const Vec2 low(marker.transform.Position());
    const auto swings = marker.GetComponentsInChildren<MovePingPang>();
    const Vec2 high = low + Vec2(0, swings.empty() ? 0 : swings.front()->floatAmplitude);
    float nearest = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const int samples = 1 + static_cast<int>(glm::distance(path[i], path[i + 1]) / 0.02f);
        for (int s = 0; s <= samples; ++s) {
            const Vec2 point = glm::mix(path[i], path[i + 1], static_cast<float>(s) / samples);
            const float along = std::clamp(point.y, low.y, high.y);
            nearest = std::min(nearest, glm::distance(point, Vec2(low.x, along)));
        }
    }
    return nearest;
}

class Maps : public test::EngineTest {
protected:
    Maps() {
        engine::ComponentRegistry::Get().Add<MapItem, MonsterPos, MovePingPang, PetPos, TransmitItem>();
    }

    Object& Load(int index) {
        Object& map = engine::Assembly::Instantiate(fmt::format("Maps/Map_{}", index));
        Step();
        return map;
    }

    // Every object that the avatar may be sent to.
    static std::vector<Object*> Goals(Object& map) {
        std::vector<Object*> goals;
        for (const char* parent : {"MonsterPosCollection", "NormalPets", "RandomPets"}) {
            for (Object* marker : map.Child(parent)->Children()) goals.push_back(marker);
        }
        if (Object* fixed = map.Child("3001")) goals.push_back(fixed);
        return goals;
    }

    // Lists what cannot be reached from `from`, stands where the avatar cannot, or is reached over another
    // marker.
    static std::vector<std::string> Faults(Object& map, Vec2 from) {
        const auto& grid = map.Require<engine::PathGrid>();
        const auto markers = Goals(map);
        auto goals = markers;
        goals.push_back(map.Child("Gate"));
        goals.push_back(map.Child("TransMitPos"));
        std::vector<std::string> faults;
        for (Object* goal : goals) {
            const Vec2 to(goal->transform.Position());
            const auto path = grid.FindPath(from, to, engine::PathGrid::Avoid::Markers);
            if (path.empty() || glm::distance(path.back(), to) >= Reach(*goal) + AVATAR) {
                faults.push_back(goal->name + " cannot be reached");
            } else if (!grid.IsWalkable(to)) {
                faults.push_back(goal->name + " stands on blocked ground");
            }
            for (Object* other : markers) {
                if (other != goal && !path.empty() && Nearest(path, *other) < Reach(*other) + AVATAR)
                    faults.push_back("the way to " + goal->name + " touches " + other->name);
            }
        }
        return faults;
    }
};

// Points across an area, its edges included.
std::vector<Vec2> Samples(const engine::Rect& area, float step) {
    std::vector<Vec2> points;
    const glm::ivec2 count = glm::ivec2(glm::ceil(area.Size() / step));
    for (int x = 0; x <= count.x; ++x) {
        for (int y = 0; y <= count.y; ++y)
            points.push_back(area.At({x / float(count.x), y / float(count.y)}));
    }
    return points;
}

// What a roaming pet dropped anywhere in its area might touch: blocked ground, an obstacle, another
// marker as both float, or another roaming pet's area.
std::vector<std::string> DropFaults(Object& map) {
    const auto& grid = map.Require<engine::PathGrid>();
    std::vector<Object*> solid;
    map.Visit([&](Object& object) {
        if (object.GetComponent<engine::Collider>() && !object.IsWithin(*map.Child("RandomPets")) &&
            (object.tag == "Obstacle" || object.tag == "Monster" || object.tag == "Pet"))
            solid.push_back(&object);
    });
    const auto areas = map.Child("PetAreas")->Children();
    std::vector<std::string> faults;
    for (Object* area : areas) {
        const engine::Rect bounds = area->transform.WorldRect();
        std::vector<Object*> near;
        for (Object* other : solid) {
            const auto shape = other->Require<engine::Collider>().WorldShape();
            if (shape.Distance(bounds.Center()) < glm::length(bounds.Size()) / 2 + PET + FLOAT)
                near.push_back(other);
        }
        for (const Vec2& point : Samples(bounds, 0.25f)) {
            if (!grid.IsWalkable(point))
                faults.push_back(fmt::format("{} blocked at {} {}", area->name, point.x, point.y));
            for (Object* other : near) {
                const auto shape = other->Require<engine::Collider>().WorldShape();
                float nearest = std::numeric_limits<float>::infinity();
                // The pet floats, and a marker floats too, each at its own pace.
                const float below = other->tag == "Obstacle" ? 0 : -FLOAT;
                for (float rise = below; rise <= FLOAT + 1e-3f; rise += 0.1f)
                    nearest = std::min(nearest, shape.Distance(point + Vec2(0, rise)));
                if (nearest < PET)
                    faults.push_back(
                        fmt::format("{} at {} {} touches {}", area->name, point.x, point.y, other->name));
            }
        }
        for (Object* other : areas) {
            if (other == area) continue;
            const engine::Rect apart = other->transform.WorldRect();
            const Vec2 gap = glm::max(glm::max(apart.min - bounds.max, bounds.min - apart.max), Vec2(0));
            if (glm::length(gap) < PICTURE) faults.push_back(area->name + " is too near " + other->name);
        }
    }
    return faults;
}

TEST_F(Maps, RoamingPetsDroppedAnywhereInTheirAreasOverlapNothingAndBlockNoWay) {
    for (const int index : {0, 1}) {
        SCOPED_TRACE(index);
        Object& map = Load(index);
        const auto areas = map.Child("PetAreas")->Children();
        const auto roaming = map.Child("RandomPets")->Children();
        ASSERT_EQ(areas.size(), roaming.size()) << "an area for each roaming pet";
        EXPECT_THAT(DropFaults(map), testing::IsEmpty());
        const Vec2 from = index == 0 ? START : Vec2(map.Child("TransMitPos")->transform.Position());
        for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 1), Vec2(1, 0), Vec2(0, 1)}) {
            SCOPED_TRACE(fmt::format("{} {}", corner.x, corner.y));
            for (std::size_t i = 0; i < roaming.size(); ++i) {
                const Vec2 at = areas[i]->transform.WorldRect().At(corner);
                roaming[i]->transform.SetPosition({at.x, at.y, 0});
            }
            map.Require<engine::PathGrid>().Scan();
            EXPECT_THAT(Faults(map, from), testing::IsEmpty());
        }
    }
}

TEST_F(Maps, EveryMarkerOfTheFirstMapCanBeWalkedToFromTheStart) {
    Object& map = Load(0);
    EXPECT_THAT(Faults(map, START), testing::IsEmpty());
    // Fourteen wave points and eight bosses.
    EXPECT_EQ(map.Child("MonsterPosCollection")->ChildCount(), 22);
}

TEST_F(Maps, EveryMarkerOfTheDesertCanBeWalkedToFromTheArrival) {
    Object& map = Load(1);
    const Vec2 arrival(map.Child("TransMitPos")->transform.Position());
    EXPECT_THAT(Faults(map, arrival), testing::IsEmpty());
    EXPECT_EQ(map.Child("MonsterPosCollection")->ChildCount(), 21);
    // The arrival point keeps clear of the gate, which would send the avatar straight back.
    EXPECT_GT(glm::distance(arrival, Vec2(map.Child("Gate")->transform.Position())), 0.8f + AVATAR + 2);
}

// Wherever the camera may stand, what it shows is the ground with its scenery: no band of flat colour
// past an edge of the map.
TEST_F(Maps, TheGroundReachesAsFarAsTheCameraCanShow) {
    const Vec2 half = engine::SCREEN_SIZE / engine::Camera().pixelsPerUnit / 2.0f;
    const engine::Rect shown{Vec2(-CamFollow::X_LIMIT, CamFollow::Y_LOW) - half,
                             Vec2(CamFollow::X_LIMIT, CamFollow::Y_HIGH) + half};
    for (const int index : {0, 1}) {
        SCOPED_TRACE(index);
        Object& map = Load(index);
        const engine::Rect ground = map.Child("Ground")->transform.WorldRect();
        EXPECT_LE(ground.min.x, shown.min.x);
        EXPECT_LE(ground.min.y, shown.min.y);
        EXPECT_GE(ground.max.x, shown.max.x);
        EXPECT_GE(ground.max.y, shown.max.y);
    }
}

}  // namespace
}  // namespace game
