#include "engine/render/Stamps.h"

#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>

#include "engine/render/Rasterise.h"

namespace engine {

namespace {

// The pictures at the sizes that they were stamped at, one store for every thread that stamps: the main
// thread and the tile maker's make tiles of the same map, with the same scenery. Past the budget the picture
// stamped longest ago goes, which a walk across the map reaches again only after the rest.
class StampPictures {
public:
    using Key = std::tuple<std::uint32_t, int, int, std::uint32_t>;

    // Shared, so that a picture that goes while another thread stamps it stays until that is done.
    std::shared_ptr<const Bitmap> Find(const Key& key) {
        const std::scoped_lock held(lock);
        const auto found = places.find(key);
        if (found == places.end()) return nullptr;
        order.splice(order.begin(), order, found->second);
        return found->second->picture;
    }

    // Unless another thread kept one first, which is then the one handed back.
    std::shared_ptr<const Bitmap> Keep(const Key& key, Bitmap made) {
        const std::scoped_lock held(lock);
        if (const auto found = places.find(key); found != places.end()) return found->second->picture;
        const std::size_t size = made.pixels.size() * sizeof(std::uint32_t);
        order.push_front({key, std::make_shared<const Bitmap>(std::move(made)), size});
        places[key] = order.begin();
        bytes += size;
        while (bytes > STAMP_PICTURES_BYTES && order.size() > 1) {
            bytes -= order.back().bytes;
            places.erase(order.back().key);
            order.pop_back();
        }
        return order.front().picture;
    }

    std::size_t Bytes() {
        const std::scoped_lock held(lock);
        return bytes;
    }

private:
    struct Kept {
        Key key;
        std::shared_ptr<const Bitmap> picture;
        std::size_t bytes = 0;
    };

    std::mutex lock;
    std::list<Kept> order;  // the last stamped first
    std::map<Key, std::list<Kept>::iterator> places;
    std::size_t bytes = 0;
};

StampPictures& Pictures() {
    static StampPictures pictures;
    return pictures;
}

std::shared_ptr<const Bitmap> PictureOf(const Stamp& stamp) {
    const auto key = std::tuple(stamp.sprite.id, stamp.place.w, stamp.place.h, stamp.argb);
    if (auto found = Pictures().Find(key)) return found;
    // Rasterised outside the lock, so that neither thread waits for the other's pictures.
    Bitmap picture = Rasterise(stamp.sprite, stamp.place.w, stamp.place.h);
    ApplyTint(picture, stamp.argb);
    return Pictures().Keep(key, std::move(picture));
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
        const std::shared_ptr<const Bitmap> kept = PictureOf(stamp);
        const Bitmap& picture = *kept;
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

std::size_t StampPicturesBytes() {
    return Pictures().Bytes();
}

}  // namespace engine
