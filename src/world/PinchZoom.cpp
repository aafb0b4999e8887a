#include "world/PinchZoom.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"

namespace game {

void PinchZoom::Declare(Fields& fields) {
    fields("target", target);
    fields("minScale", minScale);
    fields("maxScale", maxScale);
}

void PinchZoom::Update() {
    using Phase = engine::Touch::Phase;
    const auto& touches = engine::Input::Get().Touches();
    if (touches.size() != 2) {
        isZooming = false;
        return;
    }
    const engine::Touch& one = touches[0];
    const engine::Touch& two = touches[1];
    if (one.phase == Phase::Began || two.phase == Phase::Began) {
        lastTouchPosition1 = one.position;
        lastTouchPosition2 = two.position;
        isZooming = true;
    } else if (isZooming && (one.phase == Phase::Moved || two.phase == Phase::Moved)) {
        const float before = glm::distance(lastTouchPosition1, lastTouchPosition2);
        if (before > 0) ZoomBy(glm::distance(one.position, two.position) / before);
        lastTouchPosition1 = one.position;
        lastTouchPosition2 = two.position;
    }
}

void PinchZoom::ZoomBy(float ratio) {
    if (!target) return;
    Vec3& scale = target->transform.localScale;
    scale = Vec3(std::clamp(ratio * scale.x, minScale, maxScale),
                 std::clamp(ratio * scale.y, minScale, maxScale), 1);
    target->transform.InvalidateLayout();
}

}  // namespace game
