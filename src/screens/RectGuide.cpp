#include "screens/RectGuide.h"

#include "engine/render/Material.h"

namespace game {

void RectGuide::Guide(Object& canvas, Object* target, TranslateType translateType, float time) {
    GuideBase::Guide(canvas, target, translateType, time);
    width = (targetCorners[3].x - targetCorners[0].x) / 2;
    height = (targetCorners[1].y - targetCorners[0].y) / 2;
    SetHalfSize(width, height);
}

void RectGuide::Guide(Object& canvas, Object* target, float scale, float time, TranslateType translateType,
                      float moveTime) {
    Guide(canvas, target, translateType, moveTime);
    scaleTimer = 0;
    // A shrink of no time is over at once, and the hole keeps the target's size.
    isScaling = time > 0;
    scaleWidth = width * scale;
    scaleHeight = height * scale;
    scaleTime = time;
}

void RectGuide::Update() {
    const bool wasScaling = isScaling;
    GuideBase::Update();
    if (!wasScaling) return;
    // The last frame of the shrink lands on the target's own size.
    const float t = ScaleFraction();
    SetHalfSize(scaleWidth + (width - scaleWidth) * t, scaleHeight + (height - scaleHeight) * t);
}

void RectGuide::SetHalfSize(float halfWidth, float halfHeight) {
    if (!material) return;
    material->SetFloat("_SliderX", halfWidth);
    material->SetFloat("_SliderY", halfHeight);
}

}  // namespace game
