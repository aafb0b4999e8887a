#include "engine/render/Stamps.h"

#include <map>
#include <tuple>

#include "engine/render/Rasterise.h"

namespace engine {

namespace {

// Pictures at the sizes that they were stamped at, for each thread that stamps.
constexpr std::size_t MOST_KEPT = 64;

const Bitmap& PictureOf(const Stamp& stamp) {
    thread_local std::map<std::tuple<std::uint32_t, int, int, std::uint32_t>, Bitmap> kept;
    const auto key = std::tuple(stamp.sprite.id, stamp.place.w, stamp.place.h, stamp.argb);
    const auto found = kept.find(key);
    if (found != kept.end()) return found->second;
    if (kept.size() >= MOST_KEPT) kept.clear();
    Bitmap picture = Rasterise(stamp.sprite, stamp.place.w, stamp.place.h);
    ApplyTint(picture, stamp.argb);
    return kept[key] = std::move(picture);
}

std::uint32_t Over(std::uint32_t top, std::uint32_t bottom, std::uint32_t alpha) {
    const auto channel = [&](int shift) {
        const std::uint32_t mixed =
            ((top >> shift & 0xFF) * alpha + (bottom >> shift & 0xFF) * (255 - alpha) + 127) / 255;
        return mixed << shift;
    };
    const std::uint32_t under = bottom >> 24;
    const std::uint32_t cover = alpha + (under * (255 - alpha) + 127) / 255;
    return cover << 24 | channel(16) | channel(8) | channel(0);
}

}  // namespace

void DrawStamps(Bitmap& bitmap, const PixelRect& tile, const std::vector<Stamp>& stamps) {
    for (const Stamp& stamp : stamps) {
        const PixelRect shared = stamp.place.Intersect(tile);
        const std::uint32_t opacity = stamp.argb >> 24;
        if (shared.IsEmpty() || opacity == 0) continue;
        const Bitmap& picture = PictureOf(stamp);
        for (int y = shared.y; y < shared.y + shared.h; ++y) {
            const int down = y - stamp.place.y;
            if (down >= picture.height) break;
            for (int x = shared.x; x < shared.x + shared.w; ++x) {
                const int across = x - stamp.place.x;
                if (across >= picture.width) break;
                const std::uint32_t pixel = picture.At(across, down);
                const std::uint32_t alpha = (pixel >> 24) * opacity / 255;
                if (alpha == 0) continue;
                std::uint32_t& under = bitmap.At(x - tile.x, y - tile.y);
                under = alpha == 255 ? pixel : Over(pixel, under, alpha);
            }
        }
    }
}

}  // namespace engine
