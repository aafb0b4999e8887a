/*
 * Checks path finding on one small map: ways must keep clear of obstacles, stay short, stop at
 * closed walls and follow changes to the scene. The fixture builds the map and steps it once; the
 * tests then query its grid, either with obstacles alone or with markers avoided as well. After
 * obstacles are changed, a scan is called for before the next query.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/PathGrid.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// How near the path comes to a point.
float Closest(const std::vector<Vec2>& path, Vec2 point) {
    // A path of fewer than two points leaves this at infinity, which passes an at-least check, so
    // the tests assert on the path first.
    float nearest = INFINITY;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const Vec2 along = path[i + 1] - path[i];
        // Clamped so that the nearest point stays on the leg: for a leg from (0, 0) to (4, 0) and
        // the point (5, 3), 20 / 16 = 1.25 becomes 1, the leg's end. Successive points must
        // differ, or the divisor is zero.
        const float t = glm::clamp(glm::dot(point - path[i], along) / glm::dot(along, along), 0.0f, 1.0f);
        nearest = std::min(nearest, glm::distance(point, path[i] + t * along));
    }
    return nearest;
}

float Length(const std::vector<Vec2>& path) {
    float length = 0;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) length += glm::distance(path[i], path[i + 1]);
    return length;
}

class PathGridTest : public test::EngineTest {
protected:
    // A map 20 by 10, with a round rock of radius 2 in the middle and a pen of walls on the right; a marker
    // on the upper left and a pet that shuts off the lower left corner from the markers' ways.
    PathGridTest()
        : map(Build(R"(
            <Object name="Map" size="20 10"><PathGrid cell="0.25" clearance="0.3"/>
              <Object name="Rock" tag="Obstacle"><Collider radius="2"/></Object>
              <Object name="Pen" at="7 0">
                <Object tag="Obstacle" at="0 1.5"><Collider size="3 0.5"/></Object>
                <Object tag="Obstacle" at="0 -1.5"><Collider size="3 0.5"/></Object>
                <Object tag="Obstacle" at="-1.5 0"><Collider size="0.5 3.5"/></Object>
                <Object tag="Obstacle" at="1.5 0"><Collider size="0.5 3.5"/></Object>
              </Object>
              <Object name="Marker" tag="Monster" at="-5 3"><Collider radius="1"/></Object>
              <Object name="Pet" tag="Pet" at="-8 -3.5"><Collider radius="1.5"/></Object>
            </Object>)")),
          grid(map.Require<PathGrid>()) {
        Step();
    }

    // Declared before the grid, which is fetched from it: members are initialised in order of
    // declaration.
    Object& map;
    PathGrid& grid;
};

TEST_F(PathGridTest, WalksRoundARoundObstacleOnAFewStraightLegs) {
    const Vec2 from{-6, 0.2f};
    const Vec2 to{4, -0.3f};
    const auto path = grid.FindPath(from, to);
    ASSERT_GE(path.size(), 3U);
    EXPECT_EQ(path.front(), from);
    EXPECT_EQ(path.back(), to);
    // Radius 2 and clearance 0.3 make 2.3; the bound gives way by one cell, 0.25.
    EXPECT_GE(Closest(path, {0, 0}), 2.05f) << "keeps its clearance";
    EXPECT_LE(path.size(), 6U) << "the corners of the grid are pulled straight";
    // The straight distance is about 10, and the shortest way round at 2.3 from the middle about
    // 11.1.
    EXPECT_LT(Length(path), 12.0f) << "hugs the rock";

    // Markers are no obstacles, and a clear way is one straight line.
    EXPECT_THAT(grid.FindPath({-8, 3}, {-3, 3}), ElementsAre(Vec2(-8, 3), Vec2(-3, 3)));
}

TEST_F(PathGridTest, NoWayLeadsIntoAClosedPenOrFromIt) {
    // The upper wall's lower edge is at 1.5 - 0.25 = 1.25, so this point is outside the wall but
    // only 0.15 from it, less than the clearance.
    EXPECT_FALSE(grid.IsWalkable({7, 1.1f}));
    EXPECT_TRUE(grid.IsWalkable({7, 0}));
    EXPECT_THAT(grid.FindPath({-6, 0}, {7, 0}), IsEmpty());
    EXPECT_THAT(grid.FindPath({7, 0}, {-6, 0}), IsEmpty());
    EXPECT_FALSE(grid.FindPath({6.5f, 0}, {7.5f, 0.2f}).empty()) << "within the pen";
}

TEST_F(PathGridTest, AGoalOnAnObstacleIsReplacedByTheNearestPointBesideIt) {
    const auto path = grid.FindPath({-6, 0}, {-1, 0});
    ASSERT_FALSE(path.empty());
    EXPECT_TRUE(grid.IsWalkable(path.back()));
    // The rock's left edge is at -2, and the clearance of 0.3 comes on top.
    EXPECT_NEAR(glm::distance(path.back(), Vec2(-2.3f, 0)), 0, 0.3f);
    EXPECT_NEAR(path.back().y, 0, 0.3f);

    const auto outside = grid.FindPath({-6, 0}, {-30, 0});
    ASSERT_FALSE(outside.empty());
    EXPECT_NEAR(outside.back().x, -10, 0.3f) << "beyond the edge: the edge";
}

TEST_F(PathGridTest, AMarkersWayRoundsOtherMarkersButEndsOnItsOwn) {
    constexpr auto MARKERS = PathGrid::Avoid::Markers;
    const auto past = grid.FindPath({-8, 3}, {-3, 3}, MARKERS);
    ASSERT_FALSE(past.empty());
    EXPECT_EQ(past.back(), Vec2(-3, 3));
    // The marker's own radius, the clearance less half a cell's diagonal.
    EXPECT_GE(Closest(past, {-5, 3}), 1 + grid.softClearance - 0.2f);

    // This goal is 0.4 from the marker's middle, well inside its radius of 1.
    const auto onto = grid.FindPath({-8, 3}, {-5, 3.4f}, MARKERS);
    ASSERT_FALSE(onto.empty());
    EXPECT_EQ(onto.back(), Vec2(-5, 3.4f)) << "the goal's own marker stays open";
    EXPECT_TRUE(grid.IsWalkable({-5, 3.4f}));
    EXPECT_FALSE(grid.IsWalkable({-5, 3.4f}, MARKERS));
    EXPECT_TRUE(grid.IsWalkable({-8, 3}, MARKERS));
    EXPECT_THAT(grid.FindPath({-8, 3}, {-5, 3.4f}), ElementsAre(Vec2(-8, 3), Vec2(-5, 3.4f)));

    // The corner behind the pet is reached only over it: then the plain way is taken.
    const auto corner = grid.FindPath({-6, 0}, {-9.9f, -4.9f}, MARKERS);
    ASSERT_FALSE(corner.empty());
    EXPECT_EQ(corner.back(), Vec2(-9.9f, -4.9f));
}

TEST_F(PathGridTest, ARescanSeesObstaclesMovedHiddenOrGone) {
    Object& rock = *map.Child("Rock");
    rock.SetActive(false);
    // Index 3 is the pen's right wall, on the far side from the start, so the way in leads round
    // the pen.
    map.Child("Pen")->Child(3).Destroy();
    grid.Scan();
    EXPECT_THAT(grid.FindPath({-6, 0}, {4, 0}), ElementsAre(Vec2(-6, 0), Vec2(4, 0)));
    EXPECT_FALSE(grid.FindPath({-6, 0}, {7, 0}).empty());

    rock.SetActive(true);
    rock.transform.SetPosition({-5, 3, 0});
    grid.Scan();
    EXPECT_FALSE(grid.IsWalkable({-5, 3}));
    EXPECT_TRUE(grid.IsWalkable({0, 0}));
}

}  // namespace
}  // namespace engine
