// The dragon god's blessing on a new character, which raises experience and the chance of drops.
#pragma once

#include "core/Singleton.h"

namespace game {

class BlessManager : public Singleton<BlessManager> {
public:
    float blessMultiply = 1;
};

}  // namespace game
