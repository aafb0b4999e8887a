// Draws the stage with one SDL renderer, which must outlive it.
#pragma once

#include <vector>

#include "engine/render/Atlas.h"
#include "engine/render/Compositor.h"
#include "engine/render/Cover.h"
#include "engine/render/TileMaker.h"

namespace engine {

class SceneRenderer {
public:
    SceneRenderer(SDL_Renderer* renderer, bool keepsPicture)
        : renderer(renderer), atlas(renderer), compositor(renderer, keepsPicture) {}

    // Returns the parts of the target that changed.
    const std::vector<PixelRect>& Draw();
    // The target has lost its picture.
    void Invalidate() { compositor.Invalidate(); }
    // The textures are lost, or of no use at the new size.
    void Forget();
    std::size_t AtlasBytes() const { return atlas.Bytes(); }

private:
    SDL_Renderer* renderer;
    Atlas atlas;
    TileMaker tiles;
    Compositor compositor;
    std::vector<DrawCommand> commands;
    std::vector<DrawCommand> overlay;  // the interface's
    Cover cover;                       // what the interface hides
};

}  // namespace engine
