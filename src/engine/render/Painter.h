// What Component::Draw draws with. It takes the object's own coordinates and writes draw commands in
// device pixels, rasterising whatever the atlas does not hold yet.
#pragma once

#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/render/Atlas.h"
#include "engine/render/Compositor.h"
#include "engine/render/Cover.h"
#include "engine/render/PaintState.h"
#include "engine/render/Stamps.h"
#include "engine/render/TileMaker.h"
#include "engine/render/Viewport.h"

namespace engine {

class Painter {
public:
    Painter(Atlas& atlas, TileMaker& tiles, const Viewport& viewport, std::vector<DrawCommand>& commands)
        : atlas(atlas), tiles(tiles), viewport(viewport), commands(commands) {}

    PaintState state;
    // What lies over all that this painter draws, which it leaves out; none by default.
    const Cover* hidden = nullptr;

    bool CanSee(const Rect& area) const;

    void Fill(const Rect& area, Color color);
    // As large as fits with its proportions kept. Only the left `fraction` of it is drawn.
    void DrawSprite(const Sprite& sprite, const Rect& area, Color color = {}, float fraction = 1);
    void DrawSliced(const Sprite& sprite, const Rect& area, float corner, Color color);
    // As DrawSprite, for a drawing much larger than the screen, such as a map's ground. It is rasterised
    // in tiles, only those shown and those just beyond the edge of the view; these are kept, and made
    // ahead by the TileMaker, so that a camera on the move seldom meets a tile not yet made. It does not
    // turn. The stills, placed in the same coordinates as the area, are drawn into the tiles.
    void DrawTiled(const Sprite& sprite, const Rect& area, Color color = {}, const Stills* stills = nullptr);
    // Fills the area except for the hole, which is a rectangle or the circle within it. Neither turns.
    void DrawHole(const Rect& area, const Rect& hole, bool round, Color color);
    // `origin` is the start of its baseline.
    void DrawGlyph(char32_t character, Vec2 origin, float size, float outline, Color color);

private:
    // How the pixels of one drawing land on the target.
    struct Placing {
        Vec2 anchor;
        Vec2 stretch;
        PixelRect clip;
    };

    float PixelsPerUnit() const { return state.restingScale * viewport.Scale(); }
    int ToPixels(float length) const;
    Placing PlaceAt(Vec2 point) const;
    const Atlas::Raster& Lookup(const Atlas::Key& key, const Sprite* sprite);
    Atlas::Key KeyOf(Atlas::Kind kind, const Sprite& sprite, int width, int height, Color color) const;
    void Copy(const Atlas::Raster& raster, const PixelRect& part, int x, int y, const Placing& placing,
              float alpha);
    void Emit(DrawCommand command, const PixelRect& piece, const Placing& placing);

    Atlas& atlas;
    TileMaker& tiles;
    const Viewport& viewport;
    std::vector<DrawCommand>& commands;
};

}  // namespace engine
