// A round hole around the guide's target, as wide as the target's diagonal. It may start larger and shrink
// onto the target.
#pragma once

#include "screens/GuideBase.h"

namespace game {

class CircleGuide : public GuideBase {
public:
    void Update() override;
    using GuideBase::Guide;
    void Guide(Object& canvas, Object* target, TranslateType translateType, float time) override;
    void Guide(Object& canvas, Object* target, float scale, float time, TranslateType translateType,
               float moveTime) override;

    float Radius() const { return r; }

private:
    void SetRadius(float radius);

    float r = 0;       // of the hole around the target
    float scaleR = 0;  // where the shrink starts
};

}  // namespace game
