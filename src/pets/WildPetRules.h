// The numbers of the wild pets on the maps, as pure functions: which species a roaming marker may get, when
// a map's whole layout is due again, and whether a clock slot for the roaming pets fell between two checks.
// Times are on the game's calendar (UTC+8), stamps in seconds.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>

#include "core/TimeTools.h"

namespace game {

struct WildPetRules {
    // Station markers draw their species from this range, both ends included. Species 3001 is never
    // drawn: it keeps its own marker near the start of the first map.
    static constexpr int FIRST_STATION = 3002;
    static constexpr int LAST_STATION = 3020;
    // A roaming draw r is from 1 to 100.
    static constexpr int ROAMING_DRAW_LOW = 1;
    static constexpr int ROAMING_DRAW_HIGH = 100;
    // From this hour on, the rarer species of the roaming table come out more often.
    static constexpr int LATE_HOUR = 17;
    // The times of day at which a shown map re-rolls its roaming pets.
    static constexpr std::array<std::chrono::minutes, 6> SLOTS = {
        std::chrono::hours(8) + std::chrono::minutes(30),
        std::chrono::hours(13),
        std::chrono::hours(16),
        std::chrono::hours(19),
        std::chrono::hours(21),
        std::chrono::hours(23)};

    // Both ends included.
    struct SpeciesRange {
        int first = 0;
        int last = 0;
        bool operator==(const SpeciesRange&) const = default;
    };
    // The species range for a draw r of 1..100 at that hour of the day.
    static SpeciesRange RoamingSpecies(int r, int hour);

    // When a map last rolled in full at `lastRoll`: the first 08:00 after it.
    static std::int64_t NextRefresh(std::int64_t lastRoll);

    // Whether the start of a slot lies after `after` and not after `upTo`. A check that comes a little
    // late still sees the slot it passed; one slot is never seen by two checks.
    static bool SlotPassed(DateTime after, DateTime upTo);
};

}  // namespace game
