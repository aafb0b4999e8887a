/*
 * Hands queued events to the pointer, the focused field or the state that is polled. Dispatch
 * clears the last frame's answers, then handles events in order up to the first press; the rest
 * wait for the next frame. Keys without a focus become bits that KeyWentDown reads.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/base/Guard.h"

namespace engine {

void Input::Dispatch() {
    wentDown = false;
    keys = 0;
    // An ended touch stays listed until the next Dispatch, so that polling can see it.
    std::erase_if(touches, [](const Touch& touch) { return touch.phase == Touch::Phase::Ended; });
    for (Touch& touch : touches) touch.phase = Touch::Phase::Stationary;

    // A press ends the frame's events, so that Update sees the screen as it was when pressed.
    while (!queue.empty() && !wentDown) {
        const InputEvent event = std::move(queue.front());
        queue.pop_front();
        Guarded([&] { Handle(event); });
    }
}

void Input::SetFocus(InputHandler* handler) {
    // The new focus is in place before the old one is told. Setting the same handler again calls
    // nothing.
    const Ref<InputHandler> former = std::exchange(focus, handler);
    if (former && former != focus) former->OnFocusLost();
}

void Input::Handle(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    InputHandler* typist = Focus();
    switch (event.kind) {
        case Kind::Down:
            wentDown = true;
            // The field loses the focus before the pressed object hears of the press.
            if (typist && Pointer::PressTarget(event.position) != &typist->GetObject()) SetFocus(nullptr);
            return pointer.Down(event.position);
        case Kind::Move: return pointer.Move(event.position);
        case Kind::Up: return pointer.Up(event.position);
        case Kind::Wheel: return pointer.Wheel(event.position, event.notches);
        case Kind::Key:
            if (typist) return typist->OnKey(event.key);
            // One bit for each key: Escape is number 2, so it sets 4.
            keys |= 1U << static_cast<int>(event.key);
            return;
        case Kind::Text:
            if (typist) typist->OnText(event.text);
            return;
        case Kind::Composition:
            if (typist) typist->OnComposition(event.text);
            return;
        case Kind::TouchBegan: return TrackTouch(event, Touch::Phase::Began);
        case Kind::TouchMoved: return TrackTouch(event, Touch::Phase::Moved);
        case Kind::TouchEnded: return TrackTouch(event, Touch::Phase::Ended);
    }
}

void Input::TrackTouch(const InputEvent& event, Touch::Phase phase) {
    const auto known = std::ranges::find(touches, event.finger, &Touch::finger);
    if (known != touches.end()) {
        known->position = event.position;
        // A finger that lands and moves within one frame stays Began, so the landing is not
        // missed; an end overrides even that.
        if (known->phase != Touch::Phase::Began || phase == Touch::Phase::Ended) known->phase = phase;
    } else if (phase == Touch::Phase::Began) {
        touches.push_back({event.finger, event.position});
        // A second finger makes it a gesture, no longer a tap.
        if (touches.size() > 1) pointer.Cancel();
    }
}

}  // namespace engine
