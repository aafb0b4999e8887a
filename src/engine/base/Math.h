// The small geometric values that the engine and the game pass around. The y axis points up.
#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

// "The screen" is always this canvas, with its origin at the bottom left, whatever the window's size.
inline constexpr Vec2 SCREEN_SIZE{1080, 1920};

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    // The point at those fractions of the width and the height.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    Rect Intersect(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
};

// Distances inwards from the four sides of a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Shrink(const Rect& area) const {
        return {area.min + Vec2(left, bottom), area.max - Vec2(right, top)};
    }
};

// Where an object's own coordinates lie in another space: scaled, then turned, then moved.
struct Pose {
    Vec2 origin{0};
    Vec2 scale{1};
    float angle = 0;  // degrees, anticlockwise

    Vec2 Apply(Vec2 point) const { return origin + Turn(point * scale, angle); }
    // An axis scaled to nothing has no inverse and yields 0.
    Vec2 Undo(Vec2 point) const;
    Pose Apply(const Pose& inner) const {
        return {Apply(inner.origin), scale * inner.scale, angle + inner.angle};
    }
    Rect Bounds(const Rect& area) const;

    static Vec2 Turn(Vec2 point, float degrees);
};

}  // namespace engine
