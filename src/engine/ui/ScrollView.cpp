/*
 * Keeps an offset within a range that Arrange derives from the sizes of the content and the view.
 * Drag, wheel, glide and Reveal all change it through SetOffset, which clamps it and invalidates
 * the layout, so that Arrange moves the content and the thumb. The offset grows to the right and
 * downwards, while y in the rectangles grows upwards, which is why the signs of one axis are
 * flipped in several places.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>

#include "engine/render/PaintState.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"

namespace engine {

namespace {

constexpr float WHEEL_STEP = 120;
// Of its speed, a flung list keeps this much after a second.
constexpr double GLIDE_REMAINDER = 0.04;
constexpr float SLOWEST_GLIDE = 30;
constexpr float FASTEST_GLIDE = 6000;
// A finger that rested this long before it lifted was not flinging.
constexpr double REST_SECONDS = 0.1;

}  // namespace

Vec2 ScrollView::Offset() {
    Range();
    return offset;
}

void ScrollView::SetOffset(Vec2 wanted) {
    offset = glm::clamp(wanted, Vec2(0), Range());
    GetTransform().InvalidateLayout();
}

Vec2 ScrollView::Range() {
    // Asking for the size brings the layout up to date, and with it `range`. Offset relies on this
    // too, as Arrange may clamp the offset.
    GetTransform().Size();
    return range;
}

void ScrollView::Reveal(Object& part) {
    glide.Stop();
    const Rect view = GetTransform().WorldRect();
    const Rect wanted = part.transform.WorldRect();
    // Zero on an axis where the part is already in view. For a view from 0 to 400 and a part from
    // -50 to 10, it is -50, which raises the offset by 50.
    const Vec2 beyond = glm::max(wanted.max - view.max, Vec2(0)) + glm::min(wanted.min - view.min, Vec2(0));
    SetOffset(Offset() + beyond * Vec2(1, -1));
}

void ScrollView::Declare(Fields& fields) {
    fields("content", content);
    fields.Optional("thumb", thumb);
    fields("followEnd", followEnd);
}

void ScrollView::Arrange() {
    Transform& moved = content->transform;
    const Rect view = GetTransform().LocalRect();
    const Rect whole = Pose{Vec2(0), moved.localScale}.Bounds(moved.RectWithin(view));
    // Must be read before `range` is replaced, since it asks whether the view was at the end
    // before the content grew. At first both are 0, which counts as the end.
    const bool atEnd = offset.y >= range.y - 1;
    range = glm::max(whole.Size() - view.Size(), Vec2(0));
    offset = glm::clamp(followEnd && atEnd ? Vec2(offset.x, range.y) : offset, Vec2(0), range);
    moved.PlaceWithin(view, view.At({0, 1}) + offset * Vec2(-1, 1) - whole.At({0, 1}));

    if (!thumb) return;
    const float total = std::max(view.Size().y + range.y, 1.0f);
    // For a view of 400 and content of 1000, the range is 600. At offset 150 the thumb spans 0.45
    // to 0.85 of its track, which is 400 / 1000 of it.
    thumb->transform.anchorMax.y = 1 - offset.y / total;
    thumb->transform.anchorMin.y = (range.y - offset.y) / total;
    thumb->Parent()->transform.localScale.x = range.y > 0 ? 1 : 0;
}

void ScrollView::Style(PaintState& state, const Rect& area) const {
    // Intersecting keeps the clip of an enclosing view in force.
    state.clip = state.clip.Intersect(state.pose.Bounds(area));
}

void ScrollView::OnDrag(const PointerEvent& event) {
    glide.Stop();
    const Vec2 step = event.delta * Vec2(-1, 1);
    SetOffset(Offset() + step);
    // An average over the last few frames, however many events each of them brought.
    const double pause = Time::UnscaledNow() - std::exchange(draggedAt, Time::UnscaledNow());
    constexpr float MEMORY_SECONDS = 0.05f;
    // A step of 10 adds 200 units per second, and about 37% of that is left after 0.05 seconds.
    // Events with no time between them simply add up.
    velocity = velocity * std::exp(static_cast<float>(-pause) / MEMORY_SECONDS) + step / MEMORY_SECONDS;
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    velocity = glm::clamp(velocity, -FASTEST_GLIDE, FASTEST_GLIDE);
    if (Time::UnscaledNow() - draggedAt < REST_SECONDS) glide = StartRoutine(Glide());
}

bool ScrollView::OnWheel(float notches) {
    glide.Stop();
    // The wheel moves the content sideways only when there is nothing to scroll vertically.
    SetOffset(Offset() + (Range().y > 0 ? Vec2(0, -notches) : Vec2(-notches, 0)) * WHEEL_STEP);
    return true;
}

Routine ScrollView::Glide() {
    // At the edge SetOffset holds the offset while the speed goes on falling. From 6000 along one
    // axis it takes about 1.6 seconds to reach 30.
    while (glm::length(velocity) > SLOWEST_GLIDE) {
        co_await NextFrame();
        SetOffset(Offset() + velocity * static_cast<float>(Time::UnscaledDelta()));
        // The power makes the loss independent of the frame rate: two frames of 0.5 seconds keep
        // 0.2 each, together 0.04.
        velocity *= std::pow(GLIDE_REMAINDER, Time::UnscaledDelta());
    }
}

}  // namespace engine
