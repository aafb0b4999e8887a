// Times the fight that a player leaves open for hours: six monsters, a battle pet, the character's skills
// and a full log, on the play scene entered as a player does.
#pragma once

#include <functional>

#include "app/Options.h"

namespace bench {

struct FightTimes {
    double frame = 0;      // CPU milliseconds of a drawn frame
    double bagFrame = 0;   // the same with a full bag open over the fight
    double simSpeed = 0;   // game seconds per CPU second, undrawn, autosaves included
    double dayGrowth = 0;  // heap megabytes gained from hour 1 to hour 24, undrawn
};

FightTimes TimeFight(const app::Options& options);

// One game day of the same fight, undrawn, after the days before it.
struct FightDay {
    double simSpeed = 0;  // game seconds per CPU second, autosaves included
    double heap = 0;      // megabytes in use at its end
};

// Hears of each day as it ends. Before the first, the fight runs for a minute so that all is in play.
void TimeFightDays(const app::Options& options, int days,
                   const std::function<void(int day, FightDay)>& heard);

}  // namespace bench
