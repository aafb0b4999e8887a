// Spins its object about an axis while it is shown, starting afresh at every showing.
#pragma once

#include "core/EngineTypes.h"

namespace game {

class AutoRotate : public Component {
public:
    void Declare(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Degrees a second.
    float mRotateSpd = 40;
    Vec3 mRotateAxis{0, 1, 0};
    bool isStartRotate = false;
    // Seconds since it was shown.
    float time = 0;
};

}  // namespace game
