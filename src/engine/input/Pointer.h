// Turns presses, moves and releases into calls on the InputHandlers under the pointer.
#pragma once

#include "engine/input/InputHandler.h"
#include "engine/scene/Object.h"

namespace engine {

class Pointer {
public:
    // The frontmost interface object that stops the pointer at that point of the screen, or null.
    static Object* Hit(Vec2 point);
    // The object whose handlers a press there would reach, or null.
    static Object* PressTarget(Vec2 point);

    Vec2 Position() const { return event.position; }

    void Down(Vec2 point);
    void Move(Vec2 point);
    void Up(Vec2 point);
    // Ends a press without a click.
    void Cancel();
    void Wheel(Vec2 point, float notches);

private:
    void Send(Object* target, void (InputHandler::*call)(const PointerEvent&)) const;
    void ReleasePress();

    PointerEvent event;
    Ref<Object> pressed;
    // A pooled row may serve something else by the time of the release.
    Lease pressedUse;
    Ref<InputHandler> dragged;
    bool dragging = false;
};

}  // namespace engine
