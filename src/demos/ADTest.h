// Starts the rewarded-video service when it starts, and asks for a video on its button; the reward only
// writes an error line, to be seen.
#pragma once

#include "core/EngineTypes.h"

namespace game {

class ADTest : public Component {
public:
    void Declare(Fields& fields) override;
    void Start() override;

    void OnClickADTest();
};

}  // namespace game
