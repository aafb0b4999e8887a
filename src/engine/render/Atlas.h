// Keeps rasterised sprites and glyphs in textures. Small ones share pages and large ones get their own;
// past a memory budget the page that was drawn from longest ago is dropped, and when every page is still in
// use, now and then the shared pages that hold mostly what is no longer drawn. A step of a dissolve is
// shown only once, a tile of a map's ground is wanted only near the camera, and a hole of a mask changes its
// size as it shrinks, so these go as soon as a drawn frame passes without them and push nothing else out.
// Two drawings in tiles take each other's place rather than show together (a fight's stage covers the
// map's ground whole), so the tiles of one that were not drawn yet in a frame go as soon as the other's are
// made: the frame in which one replaces the other then does not hold both.
#pragma once

#include <list>
#include <unordered_map>

#include "engine/render/Pixels.h"
#include "engine/render/SdlHandle.h"

namespace engine {

class Atlas {
    struct Page;

public:
    enum class Kind : std::uint8_t { Picture, Sliced, Glyph, Tile, Hole };

    struct Key {
        Kind kind = Kind::Picture;
        std::uint32_t source = 0;  // a sprite's id, or a character
        int width = 0;             // or the corner, or the font size
        int height = 0;            // or the outline
        std::uint32_t rgb = 0;
        int dissolve = 0;
        // Which tile of a picture that is drawn in tiles.
        int column = 0;
        int row = 0;
        std::uint32_t stills = 0;  // the serial of what is drawn into the tile

        bool operator==(const Key&) const = default;
    };

    struct Raster {
        SDL_Texture* texture = nullptr;  // null when there is nothing to see
        PixelRect place;
        int left = 0;
        int top = 0;
        std::uint32_t serial = 0;  // never used twice
        std::uint32_t middlePixel = 0;
        bool opaque = false;
        Page* page = nullptr;
        std::uint64_t lastFrame = 0;  // that it was drawn in
    };

    explicit Atlas(SDL_Renderer* renderer) : renderer(renderer) {}

    // Rasters handed out stay valid until the next call of this.
    void BeginFrame(std::size_t budgetBytes);
    void Clear();

    const Raster* Find(const Key& key);
    const Raster& Add(const Key& key, Bitmap bitmap);
    // Of the textures that it holds.
    std::size_t Bytes() const { return bytes; }
    // Where the pixels of a dissolving sprite are kept from one step to the next. Empty at first.
    Bitmap& Undissolved(Key key);

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;
    };
    struct Page {
        SdlHandle<SDL_Texture> texture;
        std::size_t bytes = 0;
        bool shared = false;
        bool fleeting = false;
        bool tile = false;
        std::uint32_t source = 0;  // of a tile
        std::vector<Shelf> shelves;
        std::uint64_t lastFrame = 0;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    std::size_t KeptBytes() const;
    void MakeRoom();
    void Drop(std::list<Page>::iterator page);
    void DropTilesOfOthers(std::uint32_t source);
    void Repack();
    Page& AddPage(int width, int height, bool opaque);
    Page& Share(PixelRect& place);
    static bool Fit(Page& page, PixelRect& place);

    SDL_Renderer* renderer;
    std::list<Page> pages;
    std::unordered_map<Key, Raster, KeyHash> rasters;
    std::unordered_map<Key, Bitmap, KeyHash> undissolved;
    std::size_t bytes = 0;
    std::size_t budget = 0;
    std::uint64_t frame = 0;
    std::uint64_t lastRepack = 0;
    std::uint32_t serial = 0;
};

}  // namespace engine
