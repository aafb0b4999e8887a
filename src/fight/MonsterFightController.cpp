/*
 * Draws a target at random and names the pool for the base class's free.
 */
#include "fight/MonsterFightController.h"

#include "config/GlobalConfig.h"
#include "engine/base/Random.h"

namespace game {

FightControllerBase* MonsterFightController::GetTarget(const FightGroup& targets, FightCamp) {
    if (targets.empty()) return nullptr;
    // The upper bound is exclusive, so three targets give index 0, 1 or 2.
    return targets[engine::Random::Range(0, static_cast<int>(targets.size()))].Get();
}

void MonsterFightController::free(bool recycleFightEntity) {
    FightControllerBase::free(recycleFightEntity);
}

std::string_view MonsterFightController::PoolPath() const {
    return GlobalConfig::PrefabMonsterFightController;
}

}  // namespace game
