#include "engine/render/Rasterise.h"

#include <SDL_image.h>
#include <glm/gtc/noise.hpp>

#include "engine/render/Sdl.h"

namespace engine {

Bitmap Rasterise(const Sprite& sprite, int width, int height) {
    // The rasteriser keeps proportions, so fit the side that needs more and cut what the other gains.
    const bool byWidth =
        static_cast<float>(width) / sprite.size.x >= static_cast<float>(height) / sprite.size.y;
    SDL_RWops* file = SDL_RWFromFile(sprite.file.c_str(), "rb");
    SDL_Surface* surface =
        file ? IMG_LoadSizedSVG_RW(file, byWidth ? width : 0, byWidth ? 0 : height) : nullptr;
    if (file) SDL_RWclose(file);
    if (!surface) ThrowSdlError("cannot draw " + sprite.path);
    Bitmap bitmap = Bitmap::Take(surface);
    if (bitmap.width == width && bitmap.height == height) return bitmap;
    return bitmap.Crop({0, 0, width, height});
}

Bitmap RasteriseSliced(const Sprite& sprite, int corner, int middle) {
    const Bitmap small = Rasterise(sprite, 2 * corner + 1, 2 * corner + 1);
    const auto source = [&](int at) { return at - std::clamp(at - corner, 0, middle - 1); };
    Bitmap sliced(2 * corner + middle, 2 * corner + middle);
    for (int y = 0; y < sliced.height; ++y) {
        for (int x = 0; x < sliced.width; ++x) sliced.At(x, y) = small.At(source(x), source(y));
    }
    return sliced;
}

void ApplyTint(Bitmap& bitmap, std::uint32_t rgb) {
    if ((rgb | Bitmap::ALPHA) == 0xFFFFFFFF) return;
    for (std::uint32_t& pixel : bitmap.pixels) {
        const auto channel = [&](int shift) {
            return (pixel >> shift & 0xFF) * (rgb >> shift & 0xFF) / 255 << shift;
        };
        pixel = (pixel & Bitmap::ALPHA) | channel(16) | channel(8) | channel(0);
    }
}

void ApplyDissolve(Bitmap& bitmap, float amount, float grain) {
    constexpr float RIM = 0.09f;
    constexpr std::uint32_t EMBER = 0xFFD98A;
    if (amount <= 0) return;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            std::uint32_t& pixel = bitmap.At(x, y);
            if ((pixel & Bitmap::ALPHA) == 0) continue;
            const float left = 0.5f + 0.5f * glm::simplex(Vec2(x, y) / grain) - amount;
            if (left < RIM) pixel = (left < 0 ? 0 : pixel & Bitmap::ALPHA) | EMBER;
        }
    }
}

}  // namespace engine
