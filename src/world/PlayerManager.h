// Where the avatar's walk and its marker contacts meet the rest of the game: the fight loop shows the avatar
// again through this when a fight stops, and lets the marker just fought show its countdown.
#pragma once

#include "core/EngineTypes.h"
#include "core/Singleton.h"

namespace game {

class PlayerMoveController;
namespace Move {
class CollisionManager;
}

class PlayerManager : public Singleton<PlayerManager> {
public:
    // Shows the avatar. It engages nothing until it has left the marker it stands on.
    void ShowPlayerIcon();
    void HidePlayerIcon();
    // The marker engaged last shows the cooldown that its fight started.
    void AddCountText();

    // The controller of the scene: the one set here, or else the one that has started.
    PlayerMoveController* Controller() const;

    Ref<PlayerMoveController> playerMoveController;
    Ref<Move::CollisionManager> collisionManager;  // set when the handler starts
};

}  // namespace game
