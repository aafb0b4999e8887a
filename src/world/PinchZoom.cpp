#include "world/PinchZoom.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/ui/ScrollView.h"

namespace game {

void PinchZoom::Declare(Fields& fields) {
    fields("target", target);
    fields.Optional("view", view);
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
        if (before > 0) {
            const Vec2 between = (one.position + two.position) / 2.0f;
            ZoomBy(glm::distance(one.position, two.position) / before, between);
        }
        lastTouchPosition1 = one.position;
        lastTouchPosition2 = two.position;
    }
}

void PinchZoom::ZoomBy(float ratio, Vec2 focus) {
    if (!target) return;
    // Read before the scale changes: a smaller picture would clamp it first.
    const Vec2 offset = view ? view->Offset() : Vec2(0);
    Vec3& scale = target->transform.localScale;
    const Vec2 before(scale);
    scale = Vec3(std::clamp(ratio * scale.x, minScale, maxScale),
                 std::clamp(ratio * scale.y, minScale, maxScale), 1);
    target->transform.InvalidateLayout();
    if (!view) return;
    // The focus from the view's top left corner, rightwards and downwards in the view's units, as the offset
    // is. The spot of the picture there grows with the scale; the view follows it as far as its edges allow.
    engine::Transform& frame = view->GetTransform();
    const engine::Rect area = frame.WorldRect();
    const Vec2 within = Vec2(focus.x - area.min.x, area.max.y - focus.y) / Vec2(frame.WorldScale());
    view->SetOffset((offset + within) * Vec2(scale) / before - within);
}

}  // namespace game
