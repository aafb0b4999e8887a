// Carries out a frame's draw commands, as few of them as it can. The target is divided into cells; a
// command that opaque ones cover, alone or together, is skipped, and where the target keeps its picture
// between frames only the cells whose commands changed are drawn again.
#pragma once

#include <span>
#include <vector>

#include "engine/render/Cover.h"
#include "engine/render/Pixels.h"
#include "engine/render/SdlHandle.h"

namespace engine {

struct DrawCommand {
    SDL_Texture* texture = nullptr;  // null fills `target` with `argb`
    std::uint32_t serial = 0;        // of the raster
    PixelRect source;
    PixelRect target;
    PixelRect bounds;        // all that it may touch, after clipping
    std::uint32_t argb = 0;  // a texture uses only the alpha
    float angle = 0;         // degrees, clockwise
    bool flipX = false;
    bool flipY = false;
    bool opaque = false;
};

class Compositor {
public:
    Compositor(SDL_Renderer* renderer, bool keepsPicture) : renderer(renderer), keepsPicture(keepsPicture) {}

    // Returns the parts that were drawn: none when the frame is the same as the last.
    const std::vector<PixelRect>& Compose(std::span<const DrawCommand> commands, const PixelRect& whole);
    // The next frame is drawn whole.
    void Invalidate() { previous.clear(); }

private:
    struct Cell {
        std::uint64_t hash = 0;
        // The last command that covers the whole cell; nothing before it shows here.
        int floor = -1;
    };
    struct Patch {
        PixelRect area;
        int floor = 0;
    };

    void Survey(std::span<const DrawCommand> commands, const PixelRect& whole);
    void FindChanges(const PixelRect& whole);
    void WidenOverStretched(std::span<const DrawCommand> commands);
    void Execute(const DrawCommand& command, const PixelRect& clip);

    SDL_Renderer* renderer;
    bool keepsPicture;
    int columns = 0;
    std::vector<Cell> cells;
    std::vector<Cell> previous;
    Cover cover;               // by the commands surveyed so far
    std::vector<int> visible;  // indexes of commands
    std::vector<Patch> patches;
    std::vector<PixelRect> drawn;
};

}  // namespace engine
