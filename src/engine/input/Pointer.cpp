/*
 * Finds the object under a point and turns the pointer's course into handler calls. Down remembers
 * the pressed object and the nearest handler at or above it that takes drags; Move begins the drag
 * past the threshold; Up clicks only if no drag began and the release is over the same object.
 * Down and Up both use Cancel to end what is under way.
 */
#include "engine/input/Pointer.h"

#include <algorithm>
#include <optional>

#include "engine/base/Guard.h"
#include "engine/render/SceneWalk.h"

namespace engine {

namespace {

// On the screen. A finger that wanders less is still tapping.
constexpr float DRAG_THRESHOLD = 20;

std::vector<InputHandler*> HandlersOf(const Object& object) {
    std::vector<InputHandler*> handlers;
    for (const auto& component : object.Components()) {
        auto* handler = dynamic_cast<InputHandler*>(component.get());
        if (handler && handler->IsRunning()) handlers.push_back(handler);
    }
    return handlers;
}

template <class Test>
InputHandler* NearestHandler(const Object* from, const Test& test) {
    for (; from; from = from->Parent()) {
        for (InputHandler* handler : HandlersOf(*from)) {
            if (test(*handler)) return handler;
        }
    }
    return nullptr;
}

}  // namespace

Object* Pointer::Hit(Vec2 point) {
    Object* hit = nullptr;
    // The control that the point is squarely on. One beside it must not win by reaching beyond its edges.
    std::optional<Rect> control;
    WalkInterface([&](Object& object, const PaintState& state, const Rect& area) {
        if (!state.clip.Contains(point)) return;
        // Undoing the pose lets Blocks test against the plain, untransformed rectangle.
        const Vec2 local = state.pose.Undo(point);
        const auto blocks = [&](const auto& each) { return each->IsRunning() && each->Blocks(local, area); };
        if (std::ranges::none_of(object.Components(), blocks)) return;
        const Rect bounds = state.pose.Bounds(area);
        const bool squarely = area.Contains(local);
        // With a control spanning 0 to 100 across and squarely hit, an object that only reaches
        // the point from outside its own area may win if its centre is at 50, but not at 130.
        if (!squarely && control && !control->Contains(bounds.Center())) return;
        // The walk goes from back to front, so a later match replaces an earlier one.
        hit = &object;
        control = squarely && !HandlersOf(object).empty() ? std::optional(bounds) : std::nullopt;
    });
    return hit;
}

Object* Pointer::PressTarget(Vec2 point) {
    const InputHandler* handler = NearestHandler(Hit(point), [](const InputHandler&) { return true; });
    return handler ? &handler->GetObject() : nullptr;
}

void Pointer::Down(Vec2 point) {
    Cancel();
    event = {point, Vec2(0), point};
    pressed = PressTarget(point);
    if (!pressed) return;
    pressedUse = *pressed;
    dragged = NearestHandler(pressed.Get(), [](const InputHandler& handler) { return handler.TakesDrag(); });
    Send(pressed.Get(), &InputHandler::OnPointerDown);
}

void Pointer::Move(Vec2 point) {
    // Updated before the early return, so that Position follows the pointer without a press too.
    event.delta = point - std::exchange(event.position, point);
    if (!dragged || !dragged->IsRunning() || event.delta == Vec2(0)) return;
    if (!dragging) {
        // Tested only until the drag begins; after that, coming back near the press does not stop
        // it.
        if (glm::distance(point, event.pressPosition) < DRAG_THRESHOLD) return;
        dragging = true;
        // When a parent takes the drag, the pressed object is released at once. When the drag is
        // its own, it stays pressed until the end.
        if (&dragged->GetObject() != pressed.Get()) ReleasePress();
    }
    Guarded([&] { dragged->OnDrag(event); });
}

void Pointer::Up(Vec2 point) {
    // The release may itself cross the threshold, and then it ends a drag instead of clicking.
    Move(point);
    // Decided before Cancel clears what it reads, but sent afterwards, so OnPointerUp comes before
    // OnPointerClick.
    const bool click = pressed && !dragging && pressedUse.IsValid() && PressTarget(point) == pressed.Get();
    const Ref<Object> target = pressed;
    Cancel();
    if (click) Send(target.Get(), &InputHandler::OnPointerClick);
}

void Pointer::Cancel() {
    ReleasePress();
    const Ref<InputHandler> handler = std::exchange(dragged, nullptr);
    if (std::exchange(dragging, false) && handler && handler->IsRunning()) {
        Guarded([&] { handler->OnEndDrag(event); });
    }
}

void Pointer::Wheel(Vec2 point, float notches) {
    event.position = point;
    Guarded([&] {
        // OnWheel is itself the test: a handler that returns false passes the wheel on to the next
        // one, up through the parents.
        NearestHandler(Hit(point), [notches](InputHandler& handler) { return handler.OnWheel(notches); });
    });
}

void Pointer::Send(Object* target, void (InputHandler::*call)(const PointerEvent&)) const {
    if (!target) return;
    // The list is a copy, so a handler may change the object's components; IsAlive skips those
    // that an earlier call ended.
    for (InputHandler* handler : HandlersOf(*target)) {
        if (handler->IsAlive()) Guarded([&] { (handler->*call)(event); });
    }
}

void Pointer::ReleasePress() {
    Send(std::exchange(pressed, nullptr).Get(), &InputHandler::OnPointerUp);
}

}  // namespace engine
