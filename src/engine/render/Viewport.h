// Where the screen lies in a window of some size: as large as fits, in the middle.
#pragma once

#include "engine/base/Math.h"
#include "engine/render/Pixels.h"

namespace engine {

class Viewport {
public:
    Viewport(int width, int height)
        : scale(std::min(static_cast<float>(width) / SCREEN_SIZE.x,
                         static_cast<float>(height) / SCREEN_SIZE.y)),
          corner(glm::floor((Vec2(width, height) - glm::floor(SCREEN_SIZE * scale + 0.5f)) / 2.0f)) {}

    float Scale() const { return scale; }
    Vec2 ToPixels(Vec2 point) const { return corner + Vec2(point.x, SCREEN_SIZE.y - point.y) * scale; }
    PixelRect ToPixels(const Rect& area) const {
        return Between(ToPixels({area.min.x, area.max.y}), ToPixels({area.max.x, area.min.y}));
    }
    Vec2 ToScreen(Vec2 pixel) const {
        const Vec2 point = (pixel - corner) / scale;
        return {point.x, SCREEN_SIZE.y - point.y};
    }

    // Each edge goes to the nearest pixel, so that neighbours neither overlap nor part.
    static PixelRect Between(Vec2 topLeft, Vec2 bottomRight) {
        constexpr float FAR = 1e6f;
        const glm::ivec2 from = glm::floor(glm::clamp(topLeft, -FAR, FAR) + 0.5f);
        const glm::ivec2 to = glm::floor(glm::clamp(bottomRight, -FAR, FAR) + 0.5f);
        return {from.x, from.y, to.x - from.x, to.y - from.y};
    }

private:
    float scale;
    Vec2 corner;
};

}  // namespace engine
