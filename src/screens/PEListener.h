// Hands an object's pointer events to callbacks. WindowRoot sets them.
#pragma once

#include <functional>

#include "core/EventArgs.h"
#include "engine/input/InputHandler.h"

namespace game {

class PEListener : public engine::InputHandler {
public:
    using Callback = std::function<void(const engine::PointerEvent&, const EventArgs&)>;

    void OnPointerClick(const engine::PointerEvent& event) override { Call(onClick, event); }
    void OnPointerDown(const engine::PointerEvent& event) override { Call(onClickDown, event); }
    void OnPointerUp(const engine::PointerEvent& event) override { Call(onClickUp, event); }
    bool TakesDrag() const override { return onDrag != nullptr; }
    void OnDrag(const engine::PointerEvent& event) override { Call(onDrag, event); }

    Callback onClick;
    Callback onClickDown;
    Callback onClickUp;
    Callback onDrag;
    // Shared by the four.
    EventArgs args;

private:
    // On copies, as a callback may replace itself and the arguments.
    void Call(const Callback& callback, const engine::PointerEvent& event) const {
        if (callback) std::invoke(Callback(callback), event, EventArgs(args));
    }
};

}  // namespace game
