// A rectangular hole the size of the guide's target. It may start larger and shrink onto the target.
#pragma once

#include "screens/GuideBase.h"

namespace game {

class RectGuide : public GuideBase {
public:
    void Update() override;
    using GuideBase::Guide;
    void Guide(Object& canvas, Object* target, TranslateType translateType, float time) override;
    // The material keeps the target's size until the next frame.
    void Guide(Object& canvas, Object* target, float scale, float time, TranslateType translateType,
               float moveTime) override;

private:
    void SetHalfSize(float halfWidth, float halfHeight);

    // Half the target's size, and where the shrink starts.
    float width = 0;
    float height = 0;
    float scaleWidth = 0;
    float scaleHeight = 0;
};

}  // namespace game
