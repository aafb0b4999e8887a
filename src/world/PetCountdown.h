// When each wild pet species may be fought again: the save's end seconds on the game clock, species id to
// end second. A species without one, or whose end second the clock has reached, is open.
#pragma once

#include <cstdint>

namespace game::PetCountdown {

bool CheckPetCountdown(int id);
// Remaining seconds, 0 without an end second and negative once it has passed.
std::int64_t GetCountdownById(int id);
// Starts the species' cooldown of its `time` minutes from now. False for an unknown species.
bool RecordPetCountdown(int id);

}  // namespace game::PetCountdown
