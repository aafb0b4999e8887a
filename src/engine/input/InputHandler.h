// A component that the pointer reaches. A press goes to the nearest object with handlers at or above what
// was hit; a drag and the wheel go to the nearest handler that wants them. Keys go to the focus.
#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace engine {

enum class Key { Space, Enter, Escape, Backspace, Delete, Left, Right, Home, End, Paste };

// In screen coordinates.
struct PointerEvent {
    Vec2 position{0};
    Vec2 delta{0};
    Vec2 pressPosition{0};
};

class InputHandler : public Component {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    // Also when a drag above takes the press away.
    virtual void OnPointerUp(const PointerEvent&) {}
    // Pressed and released over the same object.
    virtual void OnPointerClick(const PointerEvent&) {}

    virtual bool TakesDrag() const { return false; }
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    // Positive away from the user. Returns whether it was used.
    virtual bool OnWheel(float /*notches*/) { return false; }

    virtual void OnKey(Key) {}
    virtual void OnText(std::string_view) {}
    // What an input method holds but has not entered yet.
    virtual void OnComposition(std::string_view) {}
    virtual void OnFocusLost() {}

    bool Blocks(Vec2 point, const Rect& area) const override { return area.Contains(point); }
};

}  // namespace engine
