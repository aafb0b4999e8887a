/*
 * Colliders are placed, moved, hidden and destroyed, and a Recorder on each object logs the
 * contacts it hears of. Contacts begin at a fixed step, so a test has to Wait before it looks,
 * whereas hiding or destroying ends them within the call. Take empties the log, so each
 * expectation covers only what came after the previous one. Shape is also tested by itself,
 * without the engine.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/Shape.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes "Self+Other" when a contact begins and "Self-Other" when it ends.
class Recorder : public Component {
public:
    void OnContactBegin(Object& other) override {
        log->push_back(GetObject().name + "+" + other.name);
        // Hides the object from inside the hook, while other contacts of the same step may still
        // be waiting to be told.
        if (hideOnBegin) GetObject().SetActive(false);
    }
    void OnContactEnd(Object& other) override { log->push_back(GetObject().name + "-" + other.name); }

    // Belongs to the fixture and is set by Add. The hooks use it unchecked, so it must be set
    // before the first contact.
    std::vector<std::string>* log = nullptr;
    bool hideOnBegin = false;
};

class ContactsTest : public test::EngineTest {
protected:
    Object& Add(std::string name, Vec2 at, float radius) {
        Object& object = Object::Create(std::move(name));
        object.transform.SetPosition({at, 0});
        object.AddComponent<Collider>().radius = radius;
        object.AddComponent<Recorder>().log = &log;
        return object;
    }
    std::vector<std::string> Take() { return std::exchange(log, {}); }

    std::vector<std::string> log;
};

TEST_F(ContactsTest, BothSidesHearOfMeetingAndParting) {
    Object& player = Add("Player", {0, 0}, 0.5f);
    Object& marker = Add("Marker", {3, 0}, 0.5f);
    Add("Far", {10, 0}, 0.5f);
    Wait(0.1);
    EXPECT_THAT(Take(), IsEmpty());

    // The centres are now 0.8 apart, less than the two radii of 0.5 together.
    player.transform.SetPosition({2.2f, 0, 0});
    EXPECT_THAT(Take(), IsEmpty()) << "not before a fixed step";
    Wait(0.05);
    EXPECT_THAT(Take(), ElementsAre("Player+Marker", "Marker+Player"));
    EXPECT_TRUE(Contacts::Get().AreTouching(marker, player));
    Wait(0.1);
    EXPECT_THAT(Take(), IsEmpty()) << "a contact begins once";

    player.transform.SetPosition({0, 0, 0});
    Wait(0.05);
    EXPECT_THAT(Take(), ElementsAre("Player-Marker", "Marker-Player"));
    EXPECT_FALSE(Contacts::Get().AreTouching(marker, player));
}

TEST_F(ContactsTest, HidingEndsAtOnceAndShowingBeginsAtTheNextFixedStep) {
    Object& player = Add("Player", {0, 0}, 0.5f);
    Object& marker = Add("Marker", {0.5f, 0}, 0.5f);
    Wait(0.05);
    Take();

    player.SetActive(false);
    EXPECT_THAT(Take(), ElementsAre("Player-Marker", "Marker-Player")) << "the hidden side hears too";
    player.SetActive(true);
    EXPECT_THAT(Take(), IsEmpty());
    Wait(0.05);
    EXPECT_THAT(Take(), ElementsAre("Player+Marker", "Marker+Player"));

    // Switching off the collider alone ends contacts just as hiding the object does.
    player.Require<Collider>().SetEnabled(false);
    EXPECT_THAT(Take(), ElementsAre("Player-Marker", "Marker-Player"));
    player.Require<Collider>().SetEnabled(true);
    Wait(0.05);
    Take();

    marker.Destroy();
    // The destroyed marker still hears of the end itself, and the next step has nothing to add.
    EXPECT_THAT(Take(), ElementsAre("Player-Marker", "Marker-Player"));
    Wait(0.05);
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(ContactsTest, WhatAHookSetsOffIsHeardAfterIt) {
    // An avatar that hides itself when it reaches a marker, as it does when a fight opens.
    Object& player = Add("Player", {0, 0}, 0.5f);
    // Player is hidden inside its first hook, but the end this causes waits until Marker has heard
    // of the beginning. Without that, "Player-Marker" would come second.
    player.Require<Recorder>().hideOnBegin = true;
    Add("Marker", {0.5f, 0}, 0.5f);
    Add("Gate", {-0.5f, 0}, 0.5f);
    Wait(0.05);
    // The gate's contact ended before its turn came, so neither side heard of it.
    EXPECT_THAT(Take(), ElementsAre("Player+Marker", "Marker+Player", "Player-Marker", "Marker-Player"));
}

TEST(Shape, OverlapsOnlyWhereTheAreasShareMoreThanAnEdge) {
    // A shape is a centre, its half extents and whether it is round.
    const Shape circle{{0, 0}, {1, 1}, true};
    // Circles at distance 2 only touch, which isn't enough. The box at 1.5 begins at 0.9, inside
    // the circle, but the one set off diagonally has its nearest corner at (0.9, 0.9), about 1.27
    // away.
    const struct {
        Shape other;
        bool overlaps;
    } cases[] = {
        {{{1.9f, 0}, {1, 1}, true}, true},
        {{{2, 0}, {1, 1}, true}, false},
        {{{1.5f, 0}, {0.6f, 0.6f}, false}, true},
        {{{1.5f, 1.5f}, {0.6f, 0.6f}, false}, false},  // beside the circle, within its bounds
        {{{0, 0}, {5, 5}, false}, true},               // all around it
    };
    for (const auto& [other, overlaps] : cases) {
        EXPECT_EQ(circle.Overlaps(other), overlaps) << other.center.x << " " << other.center.y;
        // The answer must not depend on which shape is asked.
        EXPECT_EQ(other.Overlaps(circle), overlaps);
    }
    const Shape box{{0, 0}, {2, 1}, false};
    // The half widths add up to 4 and the half heights to 2, so 3.9 and 1.9 just overlap, while at
    // 4 the edges only meet.
    EXPECT_TRUE(box.Overlaps({{3.9f, 1.9f}, {2, 1}, false}));
    EXPECT_FALSE(box.Overlaps({{4, 0}, {2, 1}, false}));
}

TEST_F(ContactsTest, WhatStandsStillMeetsOnlyWhatMoves) {
    Object& player = Add("Player", {0, 0}, 0.5f);
    Object& marker = Add("Marker", {3, 0}, 0.5f);
    Object& gate = Add("Gate", {3.5f, 0}, 0.5f);
    // The two are 0.5 apart and would touch if either of them could move.
    marker.Require<Collider>().still = gate.Require<Collider>().still = true;
    // Marked after they were shown: they count as still from their next showing.
    for (Object* object : {&marker, &gate}) {
        object->SetActive(false);
        object->SetActive(true);
    }
    Wait(0.05);
    EXPECT_THAT(Take(), IsEmpty()) << "two still colliders never meet";

    // A still collider is moved while hidden, so that its new place is taken up when it is shown
    // again.
    marker.SetActive(false);
    marker.transform.SetPosition({0.5f, 0, 0});
    marker.SetActive(true);
    Wait(0.05);
    EXPECT_THAT(Take(), ElementsAre("Player+Marker", "Marker+Player")) << "seen where it was shown";

    // Player is now 2.7 from Marker and 0.3 from Gate. Within one step the ended contact is told
    // before the new one.
    player.transform.SetPosition({3.2f, 0, 0});
    Wait(0.05);
    EXPECT_THAT(Take(), ElementsAre("Player-Marker", "Marker-Player", "Player+Gate", "Gate+Player"));
    // Ends the last contact while the log still exists, since the fixture's own members are
    // destroyed before its base.
    player.SetActive(false);
    Take();
}

TEST_F(ContactsTest, ShapesScaleWithTheirObject) {
    // The size of 1 doubles to 2, so the box reaches 1 to each side of x = 4 and begins at 3.
    Object& wide = Build(R"(<Object name="Wide" at="4 0" scale="2"><Collider size="1 1"/></Object>)");
    // With no size of its own the collider takes the object's, and the pivot at the corner puts it
    // between (0, 0) and (2, 1).
    Object& rock = Build(R"(<Object name="Rock" size="2 1" pivot="0 0"><Collider/></Object>)");
    // Scale applies to the offset as well: the centre is at (3, 5) and the radius is 1.5, so the
    // bounds begin at (1.5, 3.5).
    Object& ball =
        Build(R"(<Object name="Ball" at="0 5" scale="3"><Collider radius="0.5" offset="1 0"/></Object>)");
    const auto bounds = [](Object& object) { return object.Require<Collider>().WorldShape().Bounds(); };
    EXPECT_EQ(bounds(wide).min, Vec2(3, -1));
    EXPECT_EQ(bounds(rock).max, Vec2(2, 1));
    EXPECT_EQ(bounds(ball).min, Vec2(1.5f, 3.5f));
}

}  // namespace
}  // namespace engine
