#include "engine/render/Atlas.h"

#include <cstring>

#include "engine/render/Sdl.h"

namespace engine {

namespace {

constexpr int PAGE_SIZE = 256;
constexpr int LARGEST_SHARED = 200;
// Keeps a stretched copy from picking up its neighbour.
constexpr int GAP = 1;
constexpr std::size_t MOST_UNDISSOLVED = 32;
// A shared page of which what is drawn now uses less than this part is emptied when the atlas is over its
// budget, so that what it still holds is made again, packed with the rest. Once in so many frames at most.
constexpr std::size_t LIVE_SHARE = 2;
constexpr std::uint64_t REPACK_FRAMES = 90;

// Rounding may leave the last row and column of a backdrop partly covered; they do not count.
bool IsOpaque(const Bitmap& bitmap) {
    for (int y = 0; y < bitmap.height - 1; ++y) {
        for (int x = 0; x < bitmap.width - 1; ++x) {
            if (bitmap.At(x, y) < Bitmap::ALPHA) return false;
        }
    }
    return true;
}

}  // namespace

std::size_t Atlas::KeyHash::operator()(const Key& key) const {
    std::size_t hash = key.source;
    for (const int part : {key.width, key.height, key.dissolve, key.column, key.row})
        hash = hash * 8191 + part;
    return (hash * 8191 + key.rgb) * 8191 + key.stills;
}

void Atlas::BeginFrame(std::size_t budgetBytes) {
    for (auto page = pages.begin(); page != pages.end();) {
        const auto current = page++;
        if (current->fleeting && current->lastFrame != frame) Drop(current);
    }
    if (undissolved.size() > MOST_UNDISSOLVED) undissolved.clear();
    budget = budgetBytes;
    MakeRoom();
    if (KeptBytes() > budget && frame >= lastRepack + REPACK_FRAMES) Repack();
    ++frame;
}

// What is left of the fleeting pages was drawn from in the last frame, and counts for nothing here.
std::size_t Atlas::KeptBytes() const {
    std::size_t sum = 0;
    for (const Page& page : pages) sum += page.fleeting ? 0 : page.bytes;
    return sum;
}

// Drops the pages drawn from longest ago, but none that the last frame drew.
void Atlas::MakeRoom() {
    while (KeptBytes() > budget) {
        const auto oldest = std::ranges::min_element(pages, {}, &Page::lastFrame);
        if (oldest->lastFrame == frame) return;
        Drop(oldest);
    }
}

// Every page was drawn from in the last frame, but shared ones may hold mostly what is no longer shown, as
// the log's characters come and go: those are all emptied, and what they still held is made again next
// frame, packed with the rest.
void Atlas::Repack() {
    std::unordered_map<const Page*, std::size_t> live;
    for (const auto& [key, raster] : rasters) {
        if (raster.page && raster.page->shared && raster.lastFrame == frame)
            live[raster.page] += static_cast<std::size_t>(4) * raster.place.w * raster.place.h;
    }
    lastRepack = frame;
    for (auto page = pages.begin(); page != pages.end();) {
        const auto current = page++;
        if (current->shared && live[&*current] * LIVE_SHARE < current->bytes) Drop(current);
    }
}

void Atlas::Clear() {
    rasters.clear();
    undissolved.clear();
    pages.clear();
    bytes = 0;
}

const Atlas::Raster* Atlas::Find(const Key& key) {
    const auto found = rasters.find(key);
    if (found == rasters.end()) return nullptr;
    if (found->second.page) found->second.page->lastFrame = frame;
    found->second.lastFrame = frame;
    return &found->second;
}

const Atlas::Raster& Atlas::Add(const Key& key, Bitmap bitmap) {
    Raster raster{.place = {0, 0, bitmap.width, bitmap.height},
                  .left = bitmap.left,
                  .top = bitmap.top,
                  .lastFrame = frame};
    if (!bitmap.pixels.empty()) {
        const bool large = std::max(bitmap.width, bitmap.height) > LARGEST_SHARED;
        const bool fleeting = key.dissolve > 0 || key.kind == Kind::Tile || key.kind == Kind::Hole;
        // Only a page of its own can drop the alpha; a tile of the ground is one, however small, and is
        // then copied rather than blended over what lies under it.
        const bool alone = large || fleeting;
        if (key.kind == Kind::Tile) DropTilesOfOthers(key.source);
        raster.opaque = alone && IsOpaque(bitmap);
        raster.page = alone ? &AddPage(bitmap.width, bitmap.height, raster.opaque) : &Share(raster.place);
        raster.page->fleeting = fleeting;
        raster.page->tile = key.kind == Kind::Tile;
        raster.page->source = key.source;
        raster.page->lastFrame = frame;
        raster.texture = raster.page->texture.get();
        raster.serial = ++serial;
        raster.middlePixel = bitmap.At(bitmap.width / 2, bitmap.height / 2);
        const SDL_Rect place = ToSdl(raster.place);
        SDL_UpdateTexture(raster.texture, &place, bitmap.pixels.data(), bitmap.width * 4);
    }
    return rasters[key] = raster;
}

Bitmap& Atlas::Undissolved(Key key) {
    key.dissolve = 0;
    return undissolved[key];
}

void Atlas::Drop(std::list<Page>::iterator page) {
    std::erase_if(rasters, [&](const auto& entry) { return entry.second.page == &*page; });
    bytes -= page->bytes;
    pages.erase(page);
}

void Atlas::DropTilesOfOthers(std::uint32_t source) {
    for (auto page = pages.begin(); page != pages.end();) {
        const auto current = page++;
        if (current->tile && current->source != source && current->lastFrame < frame) Drop(current);
    }
}

Atlas::Page& Atlas::AddPage(int width, int height, bool opaque) {
    const auto format = opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
    SdlHandle<SDL_Texture> texture(
        Checked(SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, width, height),
                "cannot make a texture"));
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    Page& page = pages.emplace_back(Page{std::move(texture), std::size_t{4} * width * height});
    bytes += page.bytes;
    return page;
}

Atlas::Page& Atlas::Share(PixelRect& place) {
    for (Page& page : pages) {
        if (page.shared && Fit(page, place)) return page;
    }
    Page& page = AddPage(PAGE_SIZE, PAGE_SIZE, false);
    page.shared = true;
    // Cleared in place: a cleared copy to send would be as large again.
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(page.texture.get(), nullptr, &pixels, &pitch) != 0)
        ThrowSdlError("cannot clear a texture");
    std::memset(pixels, 0, static_cast<std::size_t>(pitch) * PAGE_SIZE);
    SDL_UnlockTexture(page.texture.get());
    Fit(page, place);
    return page;
}

bool Atlas::Fit(Page& page, PixelRect& place) {
    const int height = (place.h + GAP + 7) / 8 * 8;
    // The lowest shelf with room that wastes at most a quarter of its height: a shelf for each height
    // alone leaves most of them short.
    auto shelf = page.shelves.end();
    for (auto each = page.shelves.begin(); each != page.shelves.end(); ++each) {
        const bool fits = each->height >= height && each->height <= height + height / 4 &&
                          each->used + place.w <= PAGE_SIZE;
        if (fits && (shelf == page.shelves.end() || each->height < shelf->height)) shelf = each;
    }
    if (shelf == page.shelves.end()) {
        const int y = page.shelves.empty() ? 0 : page.shelves.back().y + page.shelves.back().height;
        if (y + height > PAGE_SIZE) return false;
        shelf = page.shelves.insert(shelf, {y, height});
    }
    place.x = shelf->used;
    place.y = shelf->y;
    shelf->used += place.w + GAP;
    return true;
}

}  // namespace engine
