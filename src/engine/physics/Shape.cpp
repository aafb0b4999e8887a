/*
 * Measures distances to upright boxes and circles and tests them for overlap; shapes that merely
 * touch do not overlap.
 */
#include "engine/physics/Shape.h"

namespace engine {

float Shape::Distance(Vec2 point) const {
    if (round) return glm::distance(point, center) - half.x;
    const Vec2 beyond = glm::abs(point - center) - half;
    const float outside = glm::length(glm::max(beyond, Vec2(0)));
    // Inside a box the result is negative, the depth below the nearest side: half size (2, 1) and
    // a point 1.5 right of centre give -0.5.
    return outside > 0 ? outside : std::max(beyond.x, beyond.y);
}

bool Shape::Overlaps(const Shape& other) const {
    if (round && other.round) return glm::distance(center, other.center) < half.x + other.half.x;
    if (round != other.round) {
        const Shape& circle = round ? *this : other;
        const Shape& box = round ? other : *this;
        return box.Distance(circle.center) < circle.half.x;
    }
    const Vec2 apart = glm::abs(center - other.center) - (half + other.half);
    return apart.x < 0 && apart.y < 0;
}

}  // namespace engine
