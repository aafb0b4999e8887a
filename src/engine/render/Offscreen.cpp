/*
 * Runs a SceneRenderer on a software renderer that draws into a surface in memory, to be read
 * after Draw.
 */
#include "engine/render/Offscreen.h"

#include <SDL_image.h>

#include "engine/render/Sdl.h"

namespace engine {

Offscreen::Offscreen(int width, int height)
    : surface(Checked(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888),
                      "cannot draw")),
      renderer(Checked(SDL_CreateSoftwareRenderer(surface.get()), "cannot draw")),
      scene(renderer.get(), true) {}

const std::vector<PixelRect>& Offscreen::Draw() {
    const auto& changed = scene.Draw();
    // SDL may still hold queued drawing; without the flush the surface could lack it when it is
    // read.
    SDL_RenderFlush(renderer.get());
    return changed;
}

Bitmap Offscreen::Picture() const {
    // Take frees what it is given, hence the duplicate.
    return Bitmap::Take(SDL_DuplicateSurface(surface.get()));
}

void Offscreen::SavePng(const std::filesystem::path& file) const {
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0) ThrowSdlError("cannot write " + file.string());
}

}  // namespace engine
