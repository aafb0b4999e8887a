// Keeps the map camera on a target after each frame, easing towards it and staying within the map.
#pragma once

#include "core/EngineTypes.h"

namespace game {

class CamFollow : public Component {
public:
    // Local limits of the camera, in map units, so that the view never leaves the ground.
    static constexpr float X_LIMIT = 36;
    static constexpr float Y_LOW = -10;
    static constexpr float Y_HIGH = 12;
    static constexpr float DEPTH = -10;

    void Declare(Fields& fields) override;
    void LateUpdate() override;

    Ref<Object> TargetObj;
};

}  // namespace game
