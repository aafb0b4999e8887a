/*
 * Maps points and rectangles through a pose and back.
 */
#include "engine/base/Math.h"

#include <cmath>

namespace engine {

Vec2 Pose::Undo(Vec2 point) const {
    // Reverses Apply step by step: move, turn, then scale.
    const Vec2 scaled = Turn(point - origin, -angle);
    return {scale.x == 0 ? 0 : scaled.x / scale.x, scale.y == 0 ? 0 : scaled.y / scale.y};
}

Rect Pose::Bounds(const Rect& area) const {
    const Vec2 half = area.Size() * scale / 2.0f;
    // The other two corners mirror these, so two suffice. A 2 by 2 square turned 45 degrees
    // reaches 1.41 each way.
    const Vec2 reach = glm::max(glm::abs(Turn(half, angle)), glm::abs(Turn({half.x, -half.y}, angle)));
    return Rect::Around(Apply(area.Center()), reach * 2.0f);
}

Vec2 Pose::Turn(Vec2 point, float degrees) {
    if (degrees == 0) return point;
    const float sine = std::sin(glm::radians(degrees));
    const float cosine = std::cos(glm::radians(degrees));
    return {point.x * cosine - point.y * sine, point.x * sine + point.y * cosine};
}

}  // namespace engine
