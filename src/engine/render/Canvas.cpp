/*
 * Keeps the surround colour as a field and, once loaded, fits its object to the screen.
 */
#include "engine/render/Canvas.h"

#include "engine/scene/Fields.h"

namespace engine {

void Canvas::Declare(Fields& fields) {
    fields("surround", surround);
}

void Canvas::OnLoaded() {
    GetTransform().SetSizeDelta(SCREEN_SIZE);
    GetTransform().anchoredPosition = Vec3(SCREEN_SIZE / 2.0f, 0);
}

}  // namespace engine
