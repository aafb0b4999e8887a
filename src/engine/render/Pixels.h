// Rectangles and pictures in device pixels, where y points down.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

struct SDL_Surface;

namespace engine {

struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    bool IsEmpty() const { return w <= 0 || h <= 0; }
    PixelRect Intersect(const PixelRect& other) const {
        const int left = std::max(x, other.x);
        const int top = std::max(y, other.y);
        return {left, top, std::min(x + w, other.x + other.w) - left,
                std::min(y + h, other.y + other.h) - top};
    }
    bool operator==(const PixelRect&) const = default;
};

// ARGB with straight alpha.
struct Bitmap {
    static constexpr std::uint32_t ALPHA = 0xFF000000;

    Bitmap() = default;
    Bitmap(int width, int height)
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}
    // Frees the surface. Throws with SDL's error when it is null.
    static Bitmap Take(SDL_Surface* surface);

    std::uint32_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    // The smallest rectangle around all that is not transparent.
    PixelRect Ink() const;
    // What lies beyond the edge comes out transparent.
    Bitmap Crop(const PixelRect& part) const;

    int width = 0;
    int height = 0;
    // Of the top left corner, from the point that the picture is placed at.
    int left = 0;
    int top = 0;
    std::vector<std::uint32_t> pixels;
};

}  // namespace engine
