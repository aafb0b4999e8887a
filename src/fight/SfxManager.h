// The frames of the skill effects, loaded once per skill id and kept for the life of the process.
#pragma once

#include <map>
#include <vector>

#include "core/EngineTypes.h"

namespace game {

class SfxManager {
public:
    // The sprites under "Sfx/<id>", ordered by their numbers; empty when there are none.
    static const std::vector<const Sprite*>& GetSpritesByID(int id);

    static inline std::map<int, std::vector<const Sprite*>> mSfxSpritesCache;
};

}  // namespace game
