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
    atlas.BeginFrame(static_cast<std::size_t>(ATLAS_SCREENS * 4 * pixels.x * pixels.y));

    commands.assign(1, {.target = whole, .bounds = whole, .argb = Surround().Argb(), .opaque = true});
    Painter painter(atlas, tiles, viewport, commands);
    const SceneVisitor paint = [&painter](Object& object, const PaintState& state, const Rect& area) {
        for (const auto& component : object.Components()) {
            if (!component->IsRunning()) continue;
            painter.state = state;
            Guarded([&] { component->Draw(painter, area); });
        }
    };
    WalkWorld(paint);
    WalkInterface(paint);
    return compositor.Compose(commands, whole);
}

void SceneRenderer::Forget() {
    atlas.Clear();
    Invalidate();
}

}  // namespace engine
