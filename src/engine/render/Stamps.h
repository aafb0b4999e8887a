// Still pictures drawn into the tiles of a large drawing, as the trees and rocks of a map are drawn into
// its ground: each frame then copies the opaque tiles and blends none of the pictures over them again, and
// a tile made ahead of the camera holds them already. The tile maker's thread draws them as readily as the
// main one.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/base/Color.h"
#include "engine/render/Pixels.h"

namespace engine {

// One picture, placed in the large drawing's own coordinates, with its proportions fitted already.
struct Still {
    const Sprite* sprite = nullptr;
    Rect place;
    Color color;
};

// Pictures to draw into a large drawing's tiles. No two sets share a serial, so that a tile made with one
// is never taken for one made with another.
struct Stills {
    std::vector<Still> pictures;
    std::uint32_t serial = 0;
};

// One picture placed in the pixels of the large drawing as it is rasterised.
struct Stamp {
    Sprite sprite;  // a copy, for the tile maker's thread
    PixelRect place;
    std::uint32_t argb = 0;
};

// How many bytes of stamped pictures, at the sizes stamped, are kept for stamping them again: about the
// scenery of a map's view and the ground made ahead of it.
constexpr std::size_t STAMP_PICTURES_BYTES = std::size_t{768} * 1024;

// Draws the stamps that reach `tile`, a part of the large drawing, over its pixels in `bitmap`, in order.
void DrawStamps(Bitmap& bitmap, const PixelRect& tile, const std::vector<Stamp>& stamps);

// Of the pictures kept, for all threads together.
std::size_t StampPicturesBytes();

}  // namespace engine
