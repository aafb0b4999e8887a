/*
 * Sends pointer events to windows built from XML and checks what the joystick and the click
 * callbacks make of them. The joystick test presses, drags and releases in that order, and reads
 * the knob, the arrow, the walker and the camera between the steps. The callback test registers
 * two handlers on one area and taps it once.
 */
#include "engine/ui/Image.h"
#include "screens/PlayWnd.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using Kind = engine::InputEvent::Kind;

class Windows : public test::EngineTest {};

TEST_F(Windows, JoystickMovesItsObjectWithinTheMapAndTheCameraFollows) {
    engine::ComponentRegistry::Get().Add<PlayWnd>();
    Object& walker = Object::Create("Walker");
    Object& camera = Object::Create("Eye");
    Object& window = BuildOnCanvas(R"(
        <Object name="PlayWnd" anchor="stretch">
          <Image solid="true"/>
          <PlayWnd testObjTrans="/Walker" camera="/Eye" speedMultipler="20"
                   imgTouch="." imgDirBg="Base" imgDirPoint="Base/Knob" ArrowRoot="Base/Arrow"/>
          <Object name="Base"><Image/><Object name="Knob"><Image/></Object><Object name="Arrow"/></Object>
        </Object>)")
                         .Child(0);
    // These indices follow the order of the objects in the XML above: Base, then Knob and Arrow
    // within it.
    engine::Transform& knob = window.Child(0).Child(0).transform;
    Object& arrow = window.Child(0).Child(1);
    Step();

    Send({.kind = Kind::Down, .position = {300, 300}});
    Send({.kind = Kind::Move, .position = {350, 300}});
    EXPECT_EQ(knob.Position(), Vec3(350, 300, 0));
    // A drag of 50 carried the knob all the way, but this one of 600 is cut to 120, so the knob
    // stops at 300 + 120 = 420.
    Send({.kind = Kind::Move, .position = {300, 900}});
    EXPECT_EQ(knob.Position(), Vec3(300, 420, 0));
    EXPECT_FLOAT_EQ(arrow.transform.localEulerAngles.z, 90);
    Wait(3);
    // The walker is held at exactly 12, while the camera only has to come close.
    EXPECT_EQ(walker.transform.Position().y, 12);
    EXPECT_NEAR(camera.transform.Position().y, 12, 0.1);

    Send({.kind = Kind::Move, .position = {300, 0}});
    Send({.kind = Kind::Up, .position = {300, 0}});
    const Vec3 stoppedAt = walker.transform.Position();
    Wait(1);
    EXPECT_EQ(walker.transform.Position(), stoppedAt);
    EXPECT_EQ(knob.Position(), Vec3(540, 960, 0));
    EXPECT_FALSE(arrow.IsShown());
}

TEST_F(Windows, ASecondCallbackReplacesTheFirstAndKeepsItsArguments) {
    Object& area = BuildOnCanvas(R"(<Object size="200"/>)").Child(0);
    const auto& window = area.AddComponent<WindowRoot>();
    int heard = 0;
    window.OnClick(
        area, [&](const auto&, const auto&) { heard += 100; }, EventArgs{7});
    // No arguments are given this time, so the 7 must come from the first call. If the first
    // handler still ran as well, the sum would be 107.
    window.OnClick(area,
                   [&](const auto&, const EventArgs& args) { heard += std::any_cast<int>(args.at(0)); });
    Tap(area);
    EXPECT_EQ(heard, 7);
}

}  // namespace
}  // namespace game
