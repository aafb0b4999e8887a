/*
 * Sets the angle each frame from the time summed since enabling, not by adding to the last angle.
 */
#include "world/AutoRotate.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace game {

void AutoRotate::Declare(Fields& fields) {
    fields("mRotateSpd", mRotateSpd);
    fields("mRotateAxis", mRotateAxis);
}

void AutoRotate::OnEnable() {
    time = 0;
    GetTransform().localEulerAngles = Vec3(0);
    isStartRotate = true;
}

void AutoRotate::OnDisable() {
    isStartRotate = false;
}

void AutoRotate::Update() {
    if (!isStartRotate) return;
    time += static_cast<float>(engine::Time::Delta());
    // With the defaults, 1.5 seconds give 60 degrees about y; a longer axis turns faster.
    GetTransform().localEulerAngles = mRotateAxis * (time * mRotateSpd);
}

}  // namespace game
