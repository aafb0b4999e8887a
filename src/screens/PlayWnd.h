// An on-screen joystick that moves an object about the map, with the camera following. The game walks by
// taps, so no scene holds one.
#pragma once

#include "screens/WindowRoot.h"

namespace game {

class PlayWnd : public WindowRoot {
public:
    void Declare(Fields& fields) override;
    void Start() override;
    void FixedUpdate() override;

    void InputMoveKey(Vec2 direction) { dir = direction; }
    void TriggerOnClickUp();

    // Map units a second.
    float speedMultipler = 0;

private:
    void Press(Vec2 point);
    void Drag(Vec2 point);
    void Release(Color knob);

    Ref<Object> testObjTrans;
    Ref<Image> imgTouch;
    Ref<Image> imgDirBg;
    Ref<Image> imgDirPoint;
    Ref<Object> ArrowRoot;
    Ref<Object> camera;
    // The knob's reach on the screen.
    float pointDis = 135;
    // How far the object may be from the camera before that follows.
    float offset = 0.1f;
    Vec2 startPos{0};
    Vec2 defaultPos{0};
    Vec2 dir{0};
};

}  // namespace game
