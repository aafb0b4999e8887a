// Scales its target with two fingers: spreading them enlarges it by the ratio of their distances, within
// [minScale, maxScale]. The mini map's wheel zooms through ZoomBy within the same limits. When the target
// is the content of `view`, the spot between the fingers, or under the pointer, stays where it is.
#pragma once

#include "core/EngineTypes.h"

namespace game {

class PinchZoom : public Component {
public:
    void Declare(Fields& fields) override;
    void Update() override;

    // Multiplies the target's x and y scale by the ratio, each within the limits, about `focus` (screen
    // coordinates).
    void ZoomBy(float ratio, Vec2 focus);

    Ref<Object> target;
    // Optional: the scroll view that shows the target.
    Ref<ScrollView> view;
    float minScale = 0.5f;
    float maxScale = 3;
    Vec2 lastTouchPosition1{0};
    Vec2 lastTouchPosition2{0};
    bool isZooming = false;
};

}  // namespace game
