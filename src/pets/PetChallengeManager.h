// When each wild pet species may be fought again. A pet fight started from the fight-entry dialog cools its
// species down for the minutes of its species row; the end seconds on the game clock stay in the save
// (species id to end second), and the map markers, the avatar's contacts and the dialog ask here whether a
// species is open. Entries are never removed: one that has passed simply no longer blocks.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "core/Singleton.h"

namespace game {

class PetChallengeManager : public Singleton<PetChallengeManager> {
public:
    // At play start: the save's table, the same object that the pet list and the markers hold.
    void InitPetChallenge();
    // Once the game clock is set: an end second further ahead than its species' whole cooldown, as a clock
    // moved back since it was stored leaves it, is brought in to now + the cooldown.
    void PullInCountdowns();

    // Starts the cooldown at now + the species' minutes, replacing an earlier one. False, storing nothing,
    // for a species without a row. Nothing is saved here; the next save writes it.
    bool RecordPetCountdown(int id);
    // True when the species has no end second or the game clock has reached it.
    bool CheckPetCountdown(int id) const;
    // Seconds left: 0 without an end second, negative once it has passed.
    std::int64_t GetCountdownById(int id) const;

    std::shared_ptr<std::map<int, std::int64_t>> petCountdownDict =
        std::make_shared<std::map<int, std::int64_t>>();
};

}  // namespace game
