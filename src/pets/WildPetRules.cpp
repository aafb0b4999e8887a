#include "pets/WildPetRules.h"

namespace game {

namespace {

namespace chrono = std::chrono;

struct RoamingRow {
    int upTo;  // the highest draw of the row
    WildPetRules::SpeciesRange early;
    WildPetRules::SpeciesRange late;
};

constexpr WildPetRules::SpeciesRange RARE{3013, 3021}, COMMON{3022, 3028}, FINE{3029, 3033},
    TREASURE{3034, 3035};

constexpr std::array<RoamingRow, 6> ROAMING = {{
    {9, RARE, RARE},
    {49, COMMON, COMMON},
    {54, COMMON, FINE},
    {89, FINE, FINE},
    {94, FINE, TREASURE},
    {WildPetRules::ROAMING_DRAW_HIGH, TREASURE, TREASURE},
}};

}  // namespace

WildPetRules::SpeciesRange WildPetRules::RoamingSpecies(int r, int hour) {
    for (const RoamingRow& row : ROAMING) {
        if (r <= row.upTo) return hour < LATE_HOUR ? row.early : row.late;
    }
    return hour < LATE_HOUR ? ROAMING.back().early : ROAMING.back().late;
}

std::int64_t WildPetRules::NextRefresh(std::int64_t lastRoll) {
    // 08:00 on the game's calendar is midnight UTC, and a stamp is the Unix time.
    const chrono::sys_seconds rolled{chrono::seconds(lastRoll)};
    const chrono::sys_days next = chrono::floor<chrono::days>(rolled) + chrono::days(1);
    return chrono::sys_seconds(next).time_since_epoch().count();
}

bool WildPetRules::SlotPassed(DateTime after, DateTime upTo) {
    if (!(after < upTo)) return false;
    // Every day has slots; a gap this long cannot have missed them all.
    if (upTo - after >= chrono::days(1)) return true;
    for (auto day = chrono::floor<chrono::days>(after); day <= upTo; day += chrono::days(1)) {
        for (const chrono::minutes slot : SLOTS) {
            const DateTime start = day + slot;
            if (after < start && start <= upTo) return true;
        }
    }
    return false;
}

}  // namespace game
