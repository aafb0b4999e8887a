// Shows as much of its child `content` as fits in its own rectangle, and moves it by drag and wheel.
#pragma once

#include "engine/input/InputHandler.h"

namespace engine {

class ScrollView : public InputHandler {
public:
    // How far the content is moved from showing its top left corner. Both are 0 or more.
    Vec2 Offset();
    void SetOffset(Vec2 wanted);
    // The largest offset.
    Vec2 Range();
    // Moves no farther than it must to show that part of the content.
    void Reveal(Object& part);

    void Declare(Fields& fields) override;
    void Arrange() override;
    void Style(PaintState& state, const Rect& area) const override;
    void OnPointerDown(const PointerEvent&) override { glide.Stop(); }
    bool TakesDrag() const override { return true; }
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override;
    bool OnWheel(float notches) override;

    Ref<Object> content;
    // For a log: while it is at the bottom, it stays there as the content grows.
    bool followEnd = false;

private:
    Routine Glide();

    // Optional. Slides along its parent to show which part is in view, and hides that when all of it is.
    Ref<Object> thumb;
    Vec2 offset{0};
    Vec2 range{0};
    Vec2 velocity{0};
    double draggedAt = 0;
    RoutineHandle glide;
};

}  // namespace engine
