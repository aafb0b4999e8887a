// Keeps the attribute totals: the level's base values, all that is worn and the passive skills.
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
