// What the two hole shapes of the guide share: finding the target's corners and middle on the canvas, and
// gliding the hole's middle there. It writes the mask material's values, which the mask image draws.
//
// Coordinates are the canvas's own, which are those of the mask too, as it fills the canvas. A guide works
// on the material that the image of its object holds when Guide is called.
#pragma once

#include <array>
#include <memory>

#include "core/EngineTypes.h"
#include "screens/GuideTypes.h"

namespace engine {
class Material;
}

namespace game {

class GuideBase : public Component {
public:
    // Where a point of the world lies on the canvas. Interface objects are at their screen points already.
    static Vec2 WorldToScreenPoint(Object& canvas, Vec3 worldPoint);

    void Update() override;

    // Without a target the hole is off: its corners span the whole screen and more.
    virtual void Guide(Object& canvas, Object* target, TranslateType translateType, float time);
    // As above, and the hole then shrinks to the target from `scale` times its size over `time` seconds.
    virtual void Guide(Object& canvas, Object* target, float scale, float time, TranslateType translateType,
                       float moveTime);

    // The material's middle now, or 0 without a material.
    Vec3 Center() const;

protected:
    // 0 to 1 of the shrink; 1 once it is over.
    float ScaleFraction() const;
    void SetMaterialCenter(Vec3 point);

    std::shared_ptr<engine::Material> material;
    Vec3 center{0};
    Ref<Object> target;
    // Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> targetCorners{};
    float scaleTimer = 0;
    float scaleTime = 0;  // seconds
    bool isScaling = false;
    Vec3 startMidpoint{0};
    float centerTimer = 0;
    float centerTime = 0;  // seconds
    bool isMoving = false;
};

}  // namespace game
