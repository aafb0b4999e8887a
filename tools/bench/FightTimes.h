// Times the fight that a player leaves open for hours: six monsters, a battle pet, the character's skills
// and a full log, on the play scene entered as a player does.
#pragma once

#include "app/Options.h"

namespace bench {

struct FightTimes {
    double frame = 0;      // CPU milliseconds of a drawn frame
    double bagFrame = 0;   // the same with a full bag open over the fight
    double simSpeed = 0;   // game seconds per CPU second, undrawn, autosaves included
    double dayGrowth = 0;  // heap megabytes gained from hour 1 to hour 24, undrawn
};

FightTimes TimeFight(const app::Options& options);

}  // namespace bench
