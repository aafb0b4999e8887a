/*
 * Turns the pressed and interactable flags into a tint and a shift at paint time, and enlarges the
 * area that answers the pointer.
 */
#include "engine/ui/Control.h"

#include "engine/render/PaintState.h"
#include "engine/scene/Fields.h"

namespace engine {

namespace {
constexpr Color PRESSED{0.86f, 0.84f, 0.82f};
constexpr float SINK = 4;
}  // namespace

void Control::Declare(Fields& fields) {
    fields("interactable", interactable);
    fields("feedback", feedback);
    fields("leastTouchSize", leastTouchSize);
    fields("dimmed", dimmed);
}

// Being not interactable wins over being pressed, so such a control is dimmed but never sunk.
void Control::Style(PaintState& state, const Rect&) const {
    if (!interactable) {
        state.tint = state.tint * dimmed;
    } else if (pressed && feedback) {
        state.tint = state.tint * PRESSED;
        state.pose.origin.y -= SINK;
    }
}

// With the default leastTouchSize, a 200 by 60 control answers over 200 by 120 around its center,
// 30 beyond its top and bottom edges.
bool Control::Blocks(Vec2 point, const Rect& area) const {
    // A press on the top edge must still count after the control has sunk.
    Rect reach = Rect::Around(area.Center(), glm::max(area.Size(), leastTouchSize));
    if (pressed) reach.max.y += SINK;
    return reach.Contains(point);
}

}  // namespace engine
