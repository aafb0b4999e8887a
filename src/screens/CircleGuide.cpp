#include "screens/CircleGuide.h"

#include <cmath>

#include "engine/render/Material.h"

namespace game {

void CircleGuide::Guide(Object& canvas, Object* target, TranslateType translateType, float time) {
    GuideBase::Guide(canvas, target, translateType, time);
    const float halfWidth = (targetCorners[3].x - targetCorners[0].x) / 2;
    const float halfHeight = (targetCorners[1].y - targetCorners[0].y) / 2;
    r = std::sqrt(halfWidth * halfWidth + halfHeight * halfHeight);
    SetRadius(r);
}

void CircleGuide::Guide(Object& canvas, Object* target, float scale, float time, TranslateType translateType,
                        float moveTime) {
    Guide(canvas, target, translateType, moveTime);
    scaleR = r * scale;
    scaleTimer = 0;
    scaleTime = time;
    // A shrink of no time is over at once.
    isScaling = time > 0;
    SetRadius(isScaling ? scaleR : r);
}

void CircleGuide::Update() {
    const bool wasScaling = isScaling;
    GuideBase::Update();
    // The last frame of the shrink lands on the target's own size.
    if (wasScaling) SetRadius(scaleR + (r - scaleR) * ScaleFraction());
}

void CircleGuide::SetRadius(float radius) {
    if (material) material->SetFloat("_Slider", radius);
}

}  // namespace game
