/*
 * Turns presses and drags on a touch area into a direction, which FixedUpdate uses to move an
 * object and draw the camera after it. The pointer handlers only set `dir` and the joystick's
 * looks; `dir` stays in force between events until Release clears it.
 */
#include "screens/PlayWnd.h"

#include <cmath>

#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"

namespace game {

namespace {

// Keeps the reach in proportion to the screen: a height of 1080 gives 67.5.
constexpr float REACH_PER_SCREEN_HEIGHT = 135.0f / 2160;
constexpr Color KNOB_HELD{0.69f, 0.12f, 0.2f};
constexpr float RESTING_OPACITY = 0.3f;
constexpr Vec2 MAP_EXTENT{37, 12};
constexpr float CAMERA_RATE = 5;
// Shorter pulls have no usable direction, and dividing by their length could divide by zero.
constexpr float SHORTEST_DRAG = 1e-5f;

}  // namespace

void PlayWnd::Declare(Fields& fields) {
    fields("testObjTrans", testObjTrans);
    fields("speedMultipler", speedMultipler);
    fields("imgTouch", imgTouch);
    fields("imgDirBg", imgDirBg);
    fields("imgDirPoint", imgDirPoint);
    fields("ArrowRoot", ArrowRoot);
    fields("camera", camera);
    fields("offset", offset);
}

void PlayWnd::Start() {
    pointDis = engine::SCREEN_SIZE.y * REACH_PER_SCREEN_HEIGHT;
    SetActive(*ArrowRoot, false);
    defaultPos = imgDirBg->GetTransform().Position();
    Object& area = imgTouch->GetObject();
    OnClickDown(area, [this](const auto& event, const auto&) { Press(event.position); });
    OnClickUp(area, [this](const auto&, const auto&) { Release(KNOB_HELD); });
    OnDrag(area, [this](const auto& event, const auto&) { Drag(event.position); });
}

void PlayWnd::FixedUpdate() {
    constexpr float STEP = engine::Time::FIXED_STEP;
    engine::Transform& moved = testObjTrans->transform;
    if (dir != Vec2(0)) {
        const Vec2 next = Vec2(moved.LocalPosition()) + dir * STEP * speedMultipler;
        moved.SetLocalPosition({glm::clamp(next, -MAP_EXTENT, MAP_EXTENT), 0});
    }
    const Vec3 way = moved.Position() - camera->transform.Position();
    if (std::abs(way.x) > offset || std::abs(way.y) > offset) {
        // Covers a share of the remaining gap each step, so the camera slows as it closes in.
        camera->transform.SetPosition(camera->transform.Position() + way * (STEP * CAMERA_RATE));
    }
}

void PlayWnd::TriggerOnClickUp() {
    Release(Color{});
}

void PlayWnd::Press(Vec2 point) {
    startPos = point;
    imgDirPoint->color = KNOB_HELD;
    imgDirBg->GetTransform().SetPosition({point, 0});
}

// Only the direction of the pull counts, not its length: (3, 4) gives (0.6, 0.8), and so does (30,
// 40). The knob follows the finger up to `pointDis` and then stays on that circle.
void PlayWnd::Drag(Vec2 point) {
    const Vec2 pull = point - startPos;
    const float length = glm::length(pull);
    dir = length > SHORTEST_DRAG ? pull / length : Vec2(0);
    imgDirPoint->GetTransform().SetPosition({length > pointDis ? startPos + dir * pointDis : point, 0});
    if (length < SHORTEST_DRAG) return;
    SetActive(*ArrowRoot, true);
    // A pull of (1, 1) turns the arrow to 45 degrees; unturned, it stands for a pull to the right.
    ArrowRoot->transform.localEulerAngles = {0, 0, glm::degrees(std::atan2(pull.y, pull.x))};
}

void PlayWnd::Release(Color knob) {
    imgDirBg->GetTransform().SetPosition({defaultPos, 0});
    imgDirPoint->color = knob.Faded(RESTING_OPACITY);
    imgDirPoint->GetTransform().SetLocalPosition(Vec3(0));
    SetActive(*ArrowRoot, false);
    // Without this, FixedUpdate would keep the object walking after the finger is lifted.
    dir = Vec2(0);
}

}  // namespace game
