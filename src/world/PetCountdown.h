// The cooldown questions of the wild pets under their older names, for the fight-entry dialog; they are
// answered by the pet challenge manager.
#pragma once

#include <cstdint>

namespace game::PetCountdown {

bool CheckPetCountdown(int id);
// Remaining seconds, 0 without an end second and negative once it has passed.
std::int64_t GetCountdownById(int id);
// Starts the species' cooldown of its `time` minutes from now. False for an unknown species.
bool RecordPetCountdown(int id);

}  // namespace game::PetCountdown
