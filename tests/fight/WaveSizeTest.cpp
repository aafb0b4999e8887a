// How big a wave a spawn point's roll in [0, 100) brings.
#include <gtest/gtest.h>

#include "fight/FightManager.h"

namespace game {
namespace {

// The running weights of the first list are 60 and 100: a roll of 59 is below 60 and gives 2,
// while 60 does not fall under it and goes on to 3.
TEST(WaveSize, TheFirstEntryWhoseRunningWeightExceedsTheRollGivesTheSize) {
    const std::vector<WaveSize> sizes = {{2, 60}, {3, 40}};
    // These weights add up to only 90, so a roll of 90 finds no entry and gives 0, as the empty
    // list does.
    const std::vector<WaveSize> short_ = {{1, 50}, {2, 40}};
    const std::vector<WaveSize> none;
    struct Case {
        const std::vector<WaveSize>& sizes;
        int roll;
        int count;
    };
    for (const Case& c : {Case{sizes, 0, 2}, Case{sizes, 59, 2}, Case{sizes, 60, 3}, Case{sizes, 99, 3},
                          Case{short_, 89, 2}, Case{short_, 90, 0}, Case{none, 0, 0}}) {
        EXPECT_EQ(FightManager::WaveSizeOf(c.sizes, c.roll), c.count) << "roll " << c.roll;
    }
}

}  // namespace
}  // namespace game
