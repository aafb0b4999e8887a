// Times settling a month away: the roll of the offline loot and its intake, on the spawn point whose wave
// has the most drop entries, at 2 s a wave, with only gold and experience picked up.
#pragma once

#include <vector>

#include "app/Options.h"

namespace bench {

struct OfflineTimes {
    int mapID = 0;               // the spawn point timed
    int waves = 0;               // of the month
    std::vector<double> settle;  // wall-clock milliseconds of each round
};

OfflineTimes TimeOffline(const app::Options& options);

}  // namespace bench
