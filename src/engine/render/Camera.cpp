/*
 * Scales the world by pixelsPerUnit, then shifts it so that the camera's position lands
 * mid-screen.
 */
#include "engine/render/Camera.h"

#include "engine/scene/Fields.h"

namespace engine {

Pose Camera::View() const {
    return {SCREEN_SIZE / 2.0f - Vec2(GetTransform().Position()) * pixelsPerUnit, Vec2(pixelsPerUnit)};
}

void Camera::Declare(Fields& fields) {
    fields("pixelsPerUnit", pixelsPerUnit);
}

}  // namespace engine
