/*
 * Grows an object's own rectangle by those of its shown children, recursively.
 */
#include "core/ShownBounds.h"

#include "engine/scene/Object.h"

namespace game {

engine::Rect ShownBounds(Object& object) {
    engine::Rect bounds = object.transform.WorldRect();
    for (Object* child : object.Children()) {
        // A hidden child takes its whole subtree out. The starting object itself is not tested.
        if (!child->IsShown()) continue;
        const engine::Rect inner = ShownBounds(*child);
        bounds = {glm::min(bounds.min, inner.min), glm::max(bounds.max, inner.max)};
    }
    return bounds;
}

}  // namespace game
