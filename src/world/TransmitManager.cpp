#include "world/TransmitManager.h"

#include "config/MonsterTable.h"
#include "engine/scene/Object.h"
#include "fight/FightManager.h"
#include "world/MonsterPos.h"
#include "world/PlayerManager.h"
#include "world/PlayerMoveController.h"

namespace game {

void TransmitManager::TransmitToBossPos(int bossId) {
    Object* markers = Object::Find("MonsterPosCollection");
    if (!markers) return;
    Object* found = nullptr;
    for (Object* marker : markers->Children()) {
        const auto* pos = marker->GetComponent<MonsterPos>();
        if (pos && pos->monsterConfig && pos->monsterConfig->IDX == bossId) found = marker;
    }
    if (!found) return;
    if (Object* launch = Object::Find("GameLaunch")) {
        if (auto* fight = launch->GetComponent<FightManager>(); fight && FightManager::mFightLogic) {
            fight->StopFightLogic();
        }
    }
    auto& controller = PlayerManager::Instance().playerMoveController;
    if (!controller) return;
    const Vec3 at = found->transform.Position();
    if (controller->player) controller->player->transform.SetPosition(at);
    if (controller->mTarget) controller->mTarget->transform.SetPosition(at);
}

}  // namespace game
