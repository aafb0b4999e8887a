/*
 * Passes requests from the fight loop on to the walk controller and the contact handler, and skips
 * whichever of the two is absent.
 */
#include "world/PlayerManager.h"

#include "engine/scene/Object.h"
#include "world/CollisionManager.h"
#include "world/PlayerMoveController.h"

namespace game {

PlayerMoveController* PlayerManager::Controller() const {
    return playerMoveController ? playerMoveController.Get() : PlayerMoveController::Find();
}

void PlayerManager::ShowPlayerIcon() {
    PlayerMoveController* controller = Controller();
    if (!controller) return;
    // Cleared before the avatar is activated, so that a contact begun by its reappearing on a
    // marker finds fights already barred.
    controller->allowCollisoin = false;
    if (controller->player) controller->player->SetActive(true);
    if (collisionManager) collisionManager->AwaitLeaving();
}

void PlayerManager::HidePlayerIcon() {
    PlayerMoveController* controller = Controller();
    if (controller && controller->player) controller->player->SetActive(false);
}

void PlayerManager::AddCountText() {
    if (collisionManager) collisionManager->ShowTargetCountdown();
}

}  // namespace game
