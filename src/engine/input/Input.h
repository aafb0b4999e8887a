// The one way in for mouse, touch and keys. The window and the playtest driver queue events here; each
// frame hands them to the controls before Update, and keeps what happened for those that poll.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/base/Service.h"
#include "engine/input/Pointer.h"

namespace engine {

struct InputEvent {
    enum class Kind { Down, Move, Up, Wheel, Key, Text, Composition, TouchBegan, TouchMoved, TouchEnded };

    Kind kind = Kind::Move;
    Vec2 position{0};  // on the screen
    float notches = 0;
    Key key = Key::Space;
    std::string text;
    std::int64_t finger = 0;
};

struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended };

    std::int64_t finger = 0;
    Vec2 position{0};
    Phase phase = Phase::Began;
};

class Input : public Service<Input> {
public:
    void Push(InputEvent event) { queue.push_back(std::move(event)); }
    // For the engine's loop.
    void Dispatch();

    // What happened in this frame.
    bool PointerWentDown() const { return wentDown; }
    Vec2 PointerPosition() const { return pointer.Position(); }
    // False for keys that went to a text field.
    bool KeyWentDown(Key key) const { return (keys >> static_cast<int>(key) & 1) != 0; }
    const std::vector<Touch>& Touches() const { return touches; }

    // Who gets the keys and the typed text, or null. A press elsewhere takes the focus away.
    InputHandler* Focus() const { return focus && focus->IsRunning() ? focus.Get() : nullptr; }
    bool HasFocus(const InputHandler& handler) const { return focus.Get() == &handler; }
    void SetFocus(InputHandler* handler);

private:
    void Handle(const InputEvent& event);
    void TrackTouch(const InputEvent& event, Touch::Phase phase);

    std::deque<InputEvent> queue;
    Pointer pointer;
    Ref<InputHandler> focus;
    std::vector<Touch> touches;
    unsigned keys = 0;
    bool wentDown = false;
};

}  // namespace engine
