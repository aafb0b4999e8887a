/*
 * Loads an effect's frames on the first request for its id and answers later requests from the
 * cache.
 */
#include "fight/SfxManager.h"

#include <string>

#include "engine/assets/Assets.h"

namespace game {

const std::vector<const Sprite*>& SfxManager::GetSpritesByID(int id) {
    const auto cached = mSfxSpritesCache.find(id);
    if (cached != mSfxSpritesCache.end()) return cached->second;
    return mSfxSpritesCache[id] = engine::Assets::Get().LoadFrames("Sfx/" + std::to_string(id));
}

}  // namespace game
