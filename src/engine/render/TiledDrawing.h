// A drawing much larger than the screen, such as a map's ground, read once and cut into pieces, so that a
// tile of it is rasterised from only the pieces that reach the tile. The rasteriser walks every row of the
// tile for every shape and sorts every edge of it, wherever they lie, so a ground of a hundred shapes and
// thousands of outlines would cost a whole map's work for each tile.
//
// A path is cut where a subpath starts at an absolute "M": from there on nothing refers to what came
// before, so the piece reads the same on its own. A piece whose outlines, strokes included, stay clear of a
// tile has no edge in it and adds nothing to the winding of any pixel in it, so leaving it out changes no
// pixel. What this cannot see through (transforms, styles, clips, gradients laid over a shape's own bounds,
// anything but a path at the top) is kept whole in every tile.
//
// It holds no state once made and may be read from any thread. Of() keeps the last few drawings asked for.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/render/Pixels.h"

namespace engine {

class TiledDrawing {
public:
    // Throws when the file cannot be read.
    explicit TiledDrawing(const std::string& text, const std::string& name);
    static std::shared_ptr<const TiledDrawing> Of(const Sprite& sprite);

    // The width and height of the drawing's own view.
    Vec2 ViewSize() const { return {view[2], view[3]}; }
    // A document `tile.w` by `tile.h` pixels that shows that part of the drawing, when the whole is drawn at
    // `perUnit` pixels to a unit of its view.
    std::string Tile(float perUnit, const PixelRect& tile) const;

private:
    struct Box {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;
    };
    struct Piece {
        std::string data;
        Box reach;
    };
    // One element below the root: kept as it stands, or a path with the tag around its data and its pieces.
    struct Part {
        std::string text;
        std::vector<Piece> pieces;
        bool cut = false;
    };

    std::vector<std::pair<std::string, std::string>> rootAttributes;
    std::vector<Part> parts;
    float view[4] = {0, 0, 0, 0};
};

}  // namespace engine
