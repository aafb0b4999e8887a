// Keeps the attribute totals: the level's base values and all that is worn.
#pragma once

#include "character/UserAttri.h"
#include "core/BaseSingleton.h"

namespace game {

class UserAttriManager : public BaseSingleton<UserAttriManager> {
public:
    // Rebuilds them and sends CHARACTORINFOCHANGE.
    void InitAttr();

    UserAttri userAttri;
};

}  // namespace game
