// The area that a collider covers in the world: an upright box or a circle, in map units.
#pragma once

#include "engine/base/Math.h"

namespace engine {

struct Shape {
    Vec2 center{0};
    // Half the width and the height; a circle's radius in both.
    Vec2 half{0};
    bool round = false;

    Rect Bounds() const { return {center - half, center + half}; }
    // From the edge: positive outside, negative inside.
    float Distance(Vec2 point) const;
    // Shapes that only touch at their edges do not overlap.
    bool Overlaps(const Shape& other) const;
};

}  // namespace engine
