// The walk verb, in a small world whose avatar walks to where the screen is tapped.
#include "../app/GameTest.h"
#include "engine/input/Input.h"
#include "engine/input/Pointer.h"
#include "engine/physics/PathGrid.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "playtest/Target.h"

namespace playtest {
namespace {

using namespace engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Walks its object along the grid's way to each point tapped on the world, and notes where it went.
class TapWalker : public Component {
public:
    // A tap that hits the UI is ignored, and a new tap replaces the way still being walked. The
    // first point of the way is skipped, as the walk starts from there, so an empty way leaves the
    // avatar standing.
    void Update() override {
        const Input& input = Input::Get();
        if (input.PointerWentDown() && !Pointer::Hit(input.PointerPosition())) {
            const Vec2 goal(Camera::Main()->ScreenToWorld(input.PointerPosition()));
            way = grid->FindPath(Here(), goal);
            next = 1;
            ++taps;
        }
        // One frame's distance may span several corners. With 0.4 units left and a corner 0.3
        // away, the first pass reaches the corner and the second walks 0.1 along the next leg.
        for (float left = SPEED * static_cast<float>(Time::Delta()); left > 0 && next < way.size();) {
            const Vec2 toward = way[next] - Here();
            const float step = std::min(left, glm::length(toward));
            // A point at zero distance would divide by zero here. Skipping the move lets the check
            // below go on to the point after it.
            if (step > 0) GetTransform().SetPosition({Here() + toward / glm::length(toward) * step, 0});
            left -= step;
            if (Here() == way[next]) ++next;
            trail.push_back(Here());
        }
    }

    static constexpr float SPEED = 4;  // units a second
    PathGrid* grid = nullptr;
    std::vector<Vec2> way;
    // Index in way of the point being walked to; the walk is over once it equals way.size().
    std::size_t next = 0;
    std::vector<Vec2> trail;
    int taps = 0;

private:
    Vec2 Here() const { return Vec2(GetTransform().Position()); }
};

class Walk : public test::GameTest {
protected:
    // A rock between the avatar and a well, a pen that none can enter, and a panel over the right of
    // the screen, where taps must not go.
    Walk() {
        Play("scene LoginScene");
        Object::Find("Canvas")->SetActive(false);
        // The straight line from the avatar to the well runs through the rock. The pen's walls
        // overlap at the corners and close off a space of 3 by 3 around the island.
        Add(R"(<Object name="World" size="60 30"><PathGrid clearance="0.4"/>
                 <Object name="Rock" tag="Obstacle" at="0 0"><Collider radius="3"/></Object>
                 <Object name="Avatar" tag="Player" at="-20 0.5"><Collider radius="0.4"/>
                   <Object name="Eye"><Camera/></Object></Object>
                 <Object name="Well" at="20 0"><Collider radius="0.8"/></Object>
                 <Object name="Pen" at="-20 10">
                   <Object name="Island"><Collider radius="0.5"/></Object>
                   <Object tag="Obstacle" at="0 2"><Collider size="5 1"/></Object>
                   <Object tag="Obstacle" at="0 -2"><Collider size="5 1"/></Object>
                   <Object tag="Obstacle" at="-2 0"><Collider size="1 5"/></Object>
                   <Object tag="Obstacle" at="2 0"><Collider size="1 5"/></Object>
                 </Object>
               </Object>)");
        Add(R"(<Object name="Cover"><Canvas/>
                 <Object anchor="stretch" margin="720 0 0 0"><Image flat="#000000" solid="true"/></Object>
               </Object>)");
        Object& avatar = *Object::Find("World/Avatar");
        walker = &avatar.AddComponent<TapWalker>();
        walker->grid = &Object::Find("World")->Require<PathGrid>();
    }

    // The counter gives each piece a file name of its own, so the cover does not overwrite the
    // world. Instantiate takes the path without its extension.
    void Add(std::string_view xml) {
        const auto file = folder.Write("World" + std::to_string(++added) + ".xml", xml);
        Assembly::Instantiate(std::filesystem::path(file).replace_extension().string());
    }

    TapWalker* walker = nullptr;
};

TEST_F(Walk, LeadsTheAvatarRoundObstaclesByTapsOnTheWorld) {
    Play("walk Well");
    const Vec2 at(Object::Find("World/Avatar")->transform.Position());
    // The two radii and 0.1 of slack: the avatar's centre must end within 1.3 of the well's.
    EXPECT_LT(glm::distance(at, Vec2(20, 0)), 0.8f + 0.4f + 0.1f);
    EXPECT_GT(walker->taps, 1) << "the way was longer than a screen";
    const int taps = walker->taps;
    Play("walk Well");
    EXPECT_EQ(walker->taps, taps) << "it is there already";
    // The trail holds the end of each step, corners within a frame included, so a cut through the
    // rock's radius of 3 shows up here.
    for (const Vec2& point : walker->trail) ASSERT_GE(glm::length(point), 3.0f) << point.x << " " << point.y;
}

TEST_F(Walk, FailsWhenNoWayLeadsThere) {
    EXPECT_THAT([&] { Play("# first\nwalk Island"); },
                ThrowsMessage<LineFailure>(AllOf(HasSubstr("line 2"), HasSubstr("no way leads"))));
    EXPECT_THAT([&] { Play("walk Nowhere"); }, ThrowsMessage<LineFailure>(HasSubstr("does not exist")));
}

}  // namespace
}  // namespace playtest
