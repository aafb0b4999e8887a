// What every control shares: it sinks and darkens while pressed, and is dimmed and deaf while it is not
// interactable. A control smaller than a fingertip answers a little beyond its edges.
#pragma once

#include "engine/base/Color.h"
#include "engine/input/InputHandler.h"

namespace engine {

class Control : public InputHandler {
public:
    void Declare(Fields& fields) override;
    void OnDisable() override { pressed = false; }
    void OnPointerDown(const PointerEvent&) override { pressed = interactable; }
    void OnPointerUp(const PointerEvent&) override { pressed = false; }
    void Style(PaintState& state, const Rect& area) const override;
    bool Blocks(Vec2 point, const Rect& area) const override;

    bool interactable = true;
    // Off for a control that should not move or darken, such as the dimmed space around a dialog.
    bool feedback = true;
    Vec2 leastTouchSize{120};
    // What a control that is not interactable is multiplied by; a face whose text must stay readable while
    // it waits can ask for less.
    Color dimmed{0.62f, 0.6f, 0.6f};

private:
    bool pressed = false;
};

}  // namespace engine
