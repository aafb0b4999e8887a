// Keeps the map camera on a target after each frame, easing towards it and staying within the map.
#pragma once

#include "core/EngineTypes.h"

namespace game {

class CamFollow : public Component {
public:
    // Local limits of the camera, in map units. The ground is 84 x 42 and the view 10.8 x 19.2, of which the
    // header takes the top 2.1 and the log and the tabs the bottom 2.64. The camera goes far enough past each
    // edge that the avatar, its name included, and every marker with its label show between the header and
    // the log wherever they stand; the ground's skirt and its scenery fill what lies beyond the walkable map.
    static constexpr float X_LIMIT = 37.6f;
    static constexpr float Y_LOW = -14.4f;
    static constexpr float Y_HIGH = 15;
    static constexpr float DEPTH = -10;

    void Declare(Fields& fields) override;
    void LateUpdate() override;

    Ref<Object> TargetObj;
};

}  // namespace game
