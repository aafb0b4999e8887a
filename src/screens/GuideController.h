// The guide's mask: it darkens the screen but for a hole around a target control, round or rectangular,
// and lets a click through only inside the target. It sits on the mask image with both guides; the image
// must stop the pointer, and each Guide call puts the chosen shape's material on it.
#pragma once

#include <memory>

#include "core/EngineTypes.h"
#include "engine/ui/Image.h"
#include "screens/GuideTypes.h"

namespace game {

class CircleGuide;
class RectGuide;

class GuideController : public Component, public engine::HitFilter {
public:
    void Declare(Fields& fields) override;
    // Throws when the image or a material is missing, and the guide then does not work.
    void Awake() override;

    // Chooses the target and the shape, and leaves the hole where it is.
    void Guide(Object* target, GuideType guideType);
    // A round hole shrinks from `scale` times its size over `time` and jumps to the target; a rectangular
    // one moves there as `translateType` says, over `time`.
    void Guide(Object& canvas, Object* target, GuideType guideType, TranslateType translateType, float time);
    void Guide(Object& canvas, Object* target, GuideType guideType, float scale, float time,
               TranslateType translateType, float moveTime);

    Vec3 Center() const;
    // Whether the mask takes a click at that point of the screen: outside the target it does. Without a
    // target every click passes.
    bool IsRaycastLocationValid(Vec2 screenPoint) const override;

    float scale = 1;

private:
    Ref<CircleGuide> circleGuide;
    Ref<RectGuide> rectGuide;
    std::shared_ptr<engine::Material> rectMat;
    std::shared_ptr<engine::Material> circleMat;
    Ref<Image> mask;
    Ref<Object> target;
    GuideType guideType = GuideType::Rect;
};

}  // namespace game
