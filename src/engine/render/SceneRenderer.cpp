/*
 * Draws a frame in two walks with separate command lists. The interface goes into `overlay`, from
 * which `cover` learns what it hides; the world then goes into `commands` with those places left
 * out. The overlay is appended last, and the compositor gets the joined list and returns what
 * changed.
 */
#include "engine/render/SceneRenderer.h"

#include "engine/base/Guard.h"
#include "engine/render/Canvas.h"
#include "engine/render/Painter.h"
#include "engine/render/SceneWalk.h"
#include "engine/render/Sdl.h"
#include "engine/scene/Stage.h"

namespace engine {

namespace {

// The atlas may hold this many screens' worth of pixels.
constexpr float ATLAS_SCREENS = 2;

// The first child of the root with a canvas decides; without one it is black.
Color Surround() {
    const Object& root = Stage::Get().Root();
    for (int i = 0; i < root.ChildCount(); ++i) {
        if (const auto* canvas = root.Child(i).GetComponent<Canvas>()) return canvas->surround;
    }
    return {0, 0, 0, 1};
}

}  // namespace

const std::vector<PixelRect>& SceneRenderer::Draw() {
    PixelRect whole;
    SDL_GetRendererOutputSize(renderer, &whole.w, &whole.h);
    const Viewport viewport(whole.w, whole.h);
    const Vec2 pixels = SCREEN_SIZE * viewport.Scale();
    // Four bytes a pixel: 1920 by 1080 gives about 16.6 million bytes.
    atlas.BeginFrame(static_cast<std::size_t>(ATLAS_SCREENS * 4 * pixels.x * pixels.y));

    const auto with = [](Painter& painter) {
        return [&painter](Object& object, const PaintState& state, const Rect& area) {
            for (const auto& component : object.Components()) {
                if (!component->IsRunning()) continue;
                // Set anew for each component, since the one before may have changed it.
                painter.state = state;
                Guarded([&] { component->Draw(painter, area); });
            }
        };
    };
    // The interface first, so that the world leaves out what the interface hides.
    overlay.clear();
    Painter over(atlas, tiles, viewport, overlay);
    WalkInterface(with(over), true);
    cover.Reset(whole);
    cover.Add(overlay);

    commands.assign(1, {.target = whole, .bounds = whole, .argb = Surround().Argb(), .opaque = true});
    Painter under(atlas, tiles, viewport, commands);
    under.hidden = &cover;
    WalkWorld(with(under));
    commands.insert(commands.end(), overlay.begin(), overlay.end());
    return compositor.Compose(commands, whole);
}

void SceneRenderer::Forget() {
    atlas.Clear();
    Invalidate();
}

}  // namespace engine
