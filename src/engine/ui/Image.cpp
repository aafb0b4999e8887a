/*
 * Draws one rectangle in one of five ways: a hole shaped by a material, a flat colour, tiles, a
 * nine-slice or a plain sprite, with the material taking precedence. A tiled image can also take
 * over the pictures of a scenery object, which is marked as drawn elsewhere for as long as the
 * image is enabled. Those pictures are gathered at the first Draw after enabling, and again only
 * after the image has been disabled.
 */
#include "engine/ui/Image.h"

#include <utility>

#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"

namespace engine {

void Image::SetNativeSize() {
    if (sprite) GetTransform().SetSizeDelta(sprite->size);
}

void Image::Declare(Fields& fields) {
    fields("sprite", sprite);
    fields("color", color);
    // One entry gives both the colour and the wish to have it drawn without a sprite.
    fields.Custom("flat", [this](std::string_view text) {
        ParseValue(text, color);
        flat = true;
    });
    fields("corner", corner);
    fields("fillAmount", fillAmount);
    fields("inset", inset);
    fields("solid", solid);
    fields("tiled", tiled);
    fields.Optional("scenery", scenery);
}

void Image::OnEnable() {
    if (Object* still = scenery.Get(); still && tiled) still->drawnElsewhere = true;
}

void Image::OnDisable() {
    if (Object* still = scenery.Get()) still->drawnElsewhere = false;
    gathered = false;
}

// `pose` undoes this object's own from the world.
void Image::Gather(Object& object, const Pose& pose, std::vector<Still>& found) const {
    // Returns before the children are visited, so a hidden object leaves out its whole branch.
    if (!object.IsShown()) return;
    for (const auto& component : object.Components()) {
        const auto* image = dynamic_cast<const Image*>(component.get());
        // A still holds just a sprite, a rectangle and a colour, so images that need more than
        // that are passed over. Their children are still visited.
        if (!image || !image->IsRunning() || !image->sprite || image->tiled || image->material) continue;
        const Rect own = object.transform.LocalRect();
        const Pose world = object.transform.WorldPose();
        const Rect whole = image->inset.Shrink(own);
        // The smaller ratio keeps the proportions: a 200 by 100 sprite in a 100 by 100 rectangle
        // has ratios 0.5 and 1, and becomes 100 by 50 in the middle.
        const Vec2 room = whole.Size() / image->sprite->size;
        const Rect fitted =
            world.Bounds(Rect::Around(whole.Center(), image->sprite->size * std::min(room.x, room.y)));
        const Vec2 one = pose.Undo(fitted.min);
        const Vec2 other = pose.Undo(fitted.max);
        // Undoing a pose that mirrors swaps the corners, so they are sorted again.
        found.push_back({image->sprite, {glm::min(one, other), glm::max(one, other)}, image->color});
    }
    for (int i = 0; i < object.ChildCount(); ++i) Gather(object.Child(i), pose, found);
}

void Image::Draw(Painter& painter, const Rect& area) {
    // Written so that "not a number", from a bar of 0 out of 0, draws nothing.
    if (!(fillAmount > 0)) return;
    // The hole and the tiles are drawn over `whole`; for them fillAmount only decides whether
    // anything is drawn.
    const float fraction = std::min(fillAmount, 1.0f);
    const Rect whole = inset.Shrink(area);
    Rect filled{whole.min, whole.At({fraction, 1})};
    if (material) {
        const Vec2 center(material->GetVector("_Center"));
        const bool round = material->GetShader() == Material::Shader::HoleCircle;
        // A round hole has one radius and any other has half a width and half a height, hence the
        // doubling for Rect::Around.
        const Vec2 half = round ? Vec2(material->GetFloat("_Slider"))
                                : Vec2(material->GetFloat("_SliderX"), material->GetFloat("_SliderY"));
        painter.DrawHole(whole, Rect::Around(center, 2.0f * half), round, color);
    } else if (!sprite) {
        if (flat) painter.Fill(filled, color);
    } else if (tiled) {
        if (Object* still = scenery.Get(); still && !std::exchange(gathered, true)) {
            static std::uint32_t serials = 0;
            // The counter is shared by all images, so each gathering gets a new serial, also when
            // the same image gathers again.
            stills = {.serial = ++serials};
            Gather(*still, GetTransform().WorldPose(), stills.pictures);
        }
        painter.DrawTiled(*sprite, whole, color, scenery ? &stills : nullptr);
    } else if (corner > 0) {
        // A sliver of a bar is a cut through its round end, not a squeezed copy of it.
        const float least = std::min(2 * corner, whole.Size().x);
        if (filled.Size().x < least) {
            // The clip must be taken before `filled` is widened. With a corner of 20, a bar 200
            // wide and filled to 0.1 is drawn 40 wide but cut off at 20.
            painter.state.clip = painter.state.clip.Intersect(painter.state.pose.Bounds(filled));
            filled.max.x = filled.min.x + least;
        }
        painter.DrawSliced(*sprite, filled, corner, color);
    } else {
        painter.DrawSprite(*sprite, whole, color, fraction);
    }
}

bool Image::Blocks(Vec2 point, const Rect& area) const {
    // Neither the sprite nor fillAmount counts here, so a solid image that draws nothing still
    // stops the pointer.
    if (!solid || !inset.Shrink(area).Contains(point)) return false;
    const auto* filter = GetObject().GetComponent<HitFilter>();
    // The filter expects a point in world space, while `point` is in the object's own.
    return !filter || filter->IsRaycastLocationValid(GetTransform().WorldPose().Apply(point));
}

}  // namespace engine
