/*
 * Passes each call with its species id straight to the shared pet challenge manager and returns
 * its answer, keeping no state here.
 */
#include "world/PetCountdown.h"

#include "pets/PetChallengeManager.h"

namespace game::PetCountdown {

bool CheckPetCountdown(int id) {
    return PetChallengeManager::Instance().CheckPetCountdown(id);
}

std::int64_t GetCountdownById(int id) {
    return PetChallengeManager::Instance().GetCountdownById(id);
}

bool RecordPetCountdown(int id) {
    return PetChallengeManager::Instance().RecordPetCountdown(id);
}

}  // namespace game::PetCountdown
