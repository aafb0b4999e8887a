// Tap-to-walk of the avatar. This much is what the markers need of it until the map's own version arrives
// with the maps: the avatar, its walk target, whether the mini map is open, and whether a touched marker
// may open a fight.
#pragma once

#include "core/EngineTypes.h"
#include "engine/scene/Fields.h"
#include "world/PlayerManager.h"

namespace game {

enum class PlayerStatus { Normal = 0, FindLoad = 1 };

class PlayerMoveController : public Component {
public:
    void Declare(Fields& fields) override {
        fields("player", player);
        fields("mTarget", mTarget);
    }
    void Start() override { PlayerManager::Instance().playerMoveController = this; }

    PlayerStatus playerStatus = PlayerStatus::Normal;
    Ref<Object> mTarget;
    Ref<Object> player;
    bool allowCollisoin = true;
};

}  // namespace game
