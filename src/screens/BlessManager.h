// The dragon god's blessing on a new character, which raises experience and the chance of drops. The menu
// icon (MenuIconItem) decides when it holds; the tips panel (BlessUI) says how long it has left.
#pragma once

#include "core/EngineTypes.h"
#include "core/Singleton.h"

namespace game {

class BlessUI;

class BlessManager : public Singleton<BlessManager> {
public:
    // How long the blessing lasts from the character's creation, in seconds.
    static constexpr std::int64_t BLESS_SECONDS = 90 * 60;
    static constexpr float BLESSED = 1.5F;

    float blessMultiply = 1;
    // Set when the tips panel wakes.
    Ref<BlessUI> blessUI;
};

}  // namespace game
