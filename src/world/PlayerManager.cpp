#include "world/PlayerManager.h"

#include "world/CollisionManager.h"
#include "world/PlayerMoveController.h"

namespace game {

void PlayerManager::ShowPlayerIcon() {
    if (!playerMoveController) return;
    playerMoveController->allowCollisoin = false;
    if (playerMoveController->player) playerMoveController->player->SetActive(true);
    if (collisionManager) collisionManager->AwaitLeaving();
}

void PlayerManager::HidePlayerIcon() {
    if (playerMoveController && playerMoveController->player) playerMoveController->player->SetActive(false);
}

void PlayerManager::AddCountText() {
    if (collisionManager) collisionManager->ShowTargetCountdown();
}

}  // namespace game
