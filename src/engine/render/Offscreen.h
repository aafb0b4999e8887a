// Draws the stage into memory, for screenshots and tests. It needs no display.
#pragma once

#include <filesystem>

#include "engine/render/SceneRenderer.h"

namespace engine {

class Offscreen {
public:
    Offscreen(int width, int height);

    // Returns the parts that changed since the last call.
    const std::vector<PixelRect>& Draw();
    Bitmap Picture() const;
    void SavePng(const std::filesystem::path& file) const;
    // What the rasterised sprites and glyphs take.
    std::size_t AtlasBytes() const { return scene.AtlasBytes(); }

private:
    SdlHandle<SDL_Surface> surface;
    SdlHandle<SDL_Renderer> renderer;
    SceneRenderer scene;
};

}  // namespace engine
