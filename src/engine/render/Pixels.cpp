/*
 * Copies an SDL surface into a Bitmap, finds the part with ink and cuts parts out.
 */
#include "engine/render/Pixels.h"

#include "engine/render/Sdl.h"

namespace engine {

Bitmap Bitmap::Take(SDL_Surface* surface) {
    // Owns the surface before the bitmap is allocated, so it is freed even if that throws.
    const SdlHandle<SDL_Surface> held(Checked(surface, "cannot rasterise"));
    Bitmap bitmap(surface->w, surface->h);
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), surface->w * 4);
    return bitmap;
}

PixelRect Bitmap::Ink() const {
    int minX = width;
    int minY = height;
    int maxX = -1;
    int maxY = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if ((At(x, y) & ALPHA) == 0) continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = y;
        }
    }
    // Without ink maxY is still -1 and the result is an empty rectangle.
    return maxY < 0 ? PixelRect{} : PixelRect{minX, minY, maxX - minX + 1, maxY - minY + 1};
}

Bitmap Bitmap::Crop(const PixelRect& part) const {
    Bitmap cropped(part.w, part.h);
    // Keeps the part where it was: left -3 cut from x 5 becomes 2.
    cropped.left = left + part.x;
    cropped.top = top + part.y;
    const PixelRect kept = part.Intersect({0, 0, width, height});
    for (int y = kept.y; !kept.IsEmpty() && y < kept.y + kept.h; ++y) {
        const auto row = pixels.begin() + static_cast<std::ptrdiff_t>(y) * width;
        // A part from x -2 is filled from its column 2 on; the columns before stay zero, which is
        // transparent.
        std::copy_n(row + kept.x, kept.w, &cropped.At(kept.x - part.x, y - part.y));
    }
    return cropped;
}

}  // namespace engine
