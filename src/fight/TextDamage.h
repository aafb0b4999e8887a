// A floating text: a pooled object ("Prefabs/TextDamage") with a text, which jumps up and goes back to its
// pool.
#pragma once

#include "core/EngineTypes.h"

namespace game {

class TextDamage : public Component {
public:
    static constexpr float JUMP_HEIGHT = 160;
    static constexpr float JUMP_SECONDS = 0.5f;
    static constexpr float JUMP_POWER = 10;

    void StartAnim();
};

}  // namespace game
