// Times the save file on a large record: a full bag, four full warehouse pages and twenty pets.
#pragma once

#include <vector>

#include "app/Options.h"

namespace bench {

// Wall-clock milliseconds of each round.
struct SaveTimes {
    std::vector<double> save;  // from the call until the file is on the disk
    std::vector<double> load;  // from the file to the checked record
};

SaveTimes TimeSaves(const app::Options& options);

}  // namespace bench
