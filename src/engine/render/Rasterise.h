// Turns drawings into bitmaps. Tints and the dissolve are worked into the pixels, because a plain copy is
// the only thing that the software renderer does quickly.
#pragma once

#include "engine/assets/Sprite.h"
#include "engine/render/Pixels.h"

namespace engine {

Bitmap Rasterise(const Sprite& sprite, int width, int height);
// Only that part of what Rasterise would make, at no more cost than the part's size and the drawing's.
Bitmap RasteriseTile(const Sprite& sprite, int width, int height, const PixelRect& tile);
// A nine-slice drawing with corners of that size, and its middle row and column repeated `middle` times.
Bitmap RasteriseSliced(const Sprite& sprite, int corner, int middle);

void ApplyTint(Bitmap& bitmap, std::uint32_t rgb);
// Burns holes with glowing rims: none at 0, nothing left at 1. `grain` is their size in pixels.
Bitmap Dissolved(Bitmap bitmap, float amount, float grain);

}  // namespace engine
