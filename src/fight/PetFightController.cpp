/*
 * Names the pool for a pet's fighter; freeing itself is left to the base class.
 */
#include "fight/PetFightController.h"

#include "config/GlobalConfig.h"

namespace game {

void PetFightController::free(bool recycleFightEntity) {
    FightControllerBase::free(recycleFightEntity);
}

std::string_view PetFightController::PoolPath() const {
    return GlobalConfig::PetPrefabController;
}

}  // namespace game
