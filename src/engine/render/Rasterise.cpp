/*
 * Draws SVG sprites through SDL_image at a wanted pixel size, whole, as one tile or as a
 * nine-slice, and works tints and dissolves into finished bitmaps. The drawing functions go
 * through Load, which throws when a drawing fails. A whole picture or a tile that comes out at
 * another size is cut or padded to the one asked for.
 */
#include "engine/render/Rasterise.h"

#include <SDL_image.h>
#include <glm/gtc/noise.hpp>

#include <algorithm>

#include "engine/render/Sdl.h"
#include "engine/render/TiledDrawing.h"

namespace engine {

namespace {

constexpr int NOISE_SIZE = 160;
constexpr float NOISE_GRAIN = 20;

// A tile of smooth hills, from 0 to 1.
std::vector<float> MakeNoise() {
    std::vector<float> noise;
    for (int y = 0; y < NOISE_SIZE; ++y) {
        for (int x = 0; x < NOISE_SIZE; ++x) {
            // The noise repeats after 160 / 20 = 8 cells, so its edges meet when Dissolved wraps
            // round; the size must stay a multiple of the grain.
            const float height = glm::perlin(Vec2(x, y) / NOISE_GRAIN, Vec2(NOISE_SIZE / NOISE_GRAIN));
            noise.push_back(std::clamp(0.55f + 0.6f * height, 0.0f, 1.0f));
        }
    }
    return noise;
}

// The rasteriser keeps proportions, so it fits the side that needs more and the other is cut.
bool FitsByWidth(const Sprite& sprite, int width, int height) {
    // A 2 by 1 sprite in 100 by 40 compares 50 with 40, fits by width, comes out 100 by 50 and
    // loses 10 rows.
    return static_cast<float>(width) / sprite.size.x >= static_cast<float>(height) / sprite.size.y;
}

Bitmap Load(SDL_RWops* file, const Sprite& sprite, int width, int height) {
    // A side of 0 makes SDL_image work it out from the other, with the proportions kept.
    SDL_Surface* surface = file ? IMG_LoadSizedSVG_RW(file, width, height) : nullptr;
    if (file) SDL_RWclose(file);
    if (!surface) ThrowSdlError("cannot draw " + sprite.path);
    return Bitmap::Take(surface);
}

}  // namespace

Bitmap Rasterise(const Sprite& sprite, int width, int height) {
    const bool byWidth = FitsByWidth(sprite, width, height);
    Bitmap bitmap =
        Load(SDL_RWFromFile(sprite.file.c_str(), "rb"), sprite, byWidth ? width : 0, byWidth ? 0 : height);
    if (bitmap.width == width && bitmap.height == height) return bitmap;
    return bitmap.Crop({0, 0, width, height});
}

Bitmap RasteriseTile(const Sprite& sprite, int width, int height, const PixelRect& tile) {
    // The drawing's own view is narrowed to the tile, so only the tile's pixels are filled, and only what
    // reaches the tile is drawn.
    const std::shared_ptr<const TiledDrawing> drawing = TiledDrawing::Of(sprite);
    const Vec2 view = drawing->ViewSize();
    // The same choice as in Rasterise, so the tiles meet as parts of one picture.
    const float perUnit = FitsByWidth(sprite, width, height) ? static_cast<float>(width) / view.x
                                                             : static_cast<float>(height) / view.y;
    const std::string text = drawing->Tile(perUnit, tile);
    // SDL reads the text in place, so it must live until Load returns.
    Bitmap bitmap = Load(SDL_RWFromConstMem(text.data(), static_cast<int>(text.size())), sprite, tile.w, 0);
    if (bitmap.width == tile.w && bitmap.height == tile.h) return bitmap;
    return bitmap.Crop({0, 0, tile.w, tile.h});
}

Bitmap RasteriseSliced(const Sprite& sprite, int corner, int middle) {
    const Bitmap small = Rasterise(sprite, 2 * corner + 1, 2 * corner + 1);
    // Corner 2 and middle 4 map 0 to 7 onto 0, 1, 2, 2, 2, 2, 3, 4.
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
        // 200 tinted by 128 becomes 200 * 128 / 255 = 100, rounded down.
        const auto channel = [&](int shift) {
            return (pixel >> shift & 0xFF) * (rgb >> shift & 0xFF) / 255 << shift;
        };
        pixel = (pixel & Bitmap::ALPHA) | channel(16) | channel(8) | channel(0);
    }
}

Bitmap Dissolved(Bitmap bitmap, float amount, float grain) {
    constexpr float RIM = 0.09f;
    constexpr std::uint32_t EMBER = 0xFFD98A;
    static const std::vector<float> noise = MakeNoise();
    const auto sample = [grain](int at) {
        return static_cast<int>(static_cast<float>(at) * NOISE_GRAIN / grain) % NOISE_SIZE;
    };
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            std::uint32_t& pixel = bitmap.At(x, y);
            if ((pixel & Bitmap::ALPHA) == 0) continue;
            const float left = noise[sample(y) * NOISE_SIZE + sample(x)] - amount;
            // With amount 0.5, noise of 0.45 leaves a hole, 0.55 a rim with the pixel's own alpha,
            // and 0.6 the pixel as it was.
            if (left < RIM) pixel = (left < 0 ? 0 : pixel & Bitmap::ALPHA) | EMBER;
        }
    }
    return bitmap;
}

}  // namespace engine
