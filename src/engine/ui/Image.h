// A sprite, or with none a plain colour, in the object's rectangle. It serves on the map as on a canvas.
// An object may carry several, drawn in order.
#pragma once

#include <memory>

#include "engine/assets/Sprite.h"
#include "engine/base/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Stamps.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {

// Lets another component of a solid image's object decide which points the image stops.
class HitFilter {
public:
    virtual ~HitFilter() = default;
    virtual bool IsRaycastLocationValid(Vec2 screenPoint) const = 0;
};

class Image : public Component {
public:
    // Gives the object the sprite's own size.
    void SetNativeSize();

    void Declare(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void Draw(Painter& painter, const Rect& area) override;
    std::optional<Rect> Reach(const Rect& area) const override { return inset.Shrink(area); }
    bool Blocks(Vec2 point, const Rect& area) const override;

    // Keeps its proportions unless it is sliced. With neither a sprite nor `flat`, nothing is drawn.
    const Sprite* sprite = nullptr;
    bool flat = false;
    Color color;
    // Above 0: a nine-slice with corners this large.
    float corner = 0;
    // How much of it shows, from the left. A nine-slice keeps its round end.
    float fillAmount = 1;
    Insets inset;
    // Whether it stops the pointer.
    bool solid = false;
    // For a drawing much larger than the screen, such as a map's ground: only what is near the camera is
    // rasterised, in tiles.
    bool tiled = false;
    // With `tiled`: the sprites of the images below this object, such as a map's scenery, are drawn into
    // the tiles, as plain pictures in tree order, and the object is left out of the drawing. They must
    // stay where they are as long as this is shown.
    Ref<Object> scenery;
    // Set by code: when there is one, it draws the image in `color` instead of the sprite.
    std::shared_ptr<Material> material;

private:
    void Gather(Object& object, const Pose& pose, std::vector<Still>& found) const;

    Stills stills;
    bool gathered = false;
};

}  // namespace engine
