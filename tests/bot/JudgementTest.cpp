// Where the bot chooses to fight, and what it may wear.
#include <gtest/gtest.h>

#include "bot/Judgement.h"
#include "config/EquipTable.h"

namespace bot {
namespace {

using game::Condition;
using game::ConditionCode;

const std::vector<Point> POINTS{
    {.id = 1, .map = 0, .level = 1},   {.id = 2, .map = 0, .level = 3},
    {.id = 3, .map = 0, .level = 5},   {.id = 101, .map = 0, .level = 4, .boss = 2027},
    {.id = 15, .map = 1, .level = 31}, {.id = 16, .map = 1, .level = 33},
};

// Zero stands for no point, as the ids start at 1. setBack maps a point's id to the character
// level from which it may be chosen again.
int Chosen(int map, int level, const std::map<int, int>& setBack = {}) {
    const auto point = ChooseWavePoint(POINTS, map, level, setBack);
    return point ? point->id : 0;
}

TEST(ChooseWavePoint, TakesTheStrongestWavePointOfTheMapWithinReach) {
    EXPECT_EQ(Chosen(0, 1), 1);
    // Reach goes one level above the character: level 2 gets the point of level 3, while level 1
    // does not.
    EXPECT_EQ(Chosen(0, 2), 2);
    // The boss point of level 4 is not a wave point.
    EXPECT_EQ(Chosen(0, 4), 3);
    EXPECT_EQ(Chosen(0, 60), 3);
    EXPECT_EQ(Chosen(1, 32), 16);
    EXPECT_EQ(Chosen(2, 60), 0);
}

TEST(ChooseWavePoint, PassesOverAPointThatWentBadlyUntilTheCharacterHasGrown) {
    // At level 5 points 2 and 3 are both set back, which leaves 1; level 6 itself already lifts
    // the set-back.
    const std::map<int, int> setBack{{3, 6}, {2, 6}};
    EXPECT_EQ(Chosen(0, 5, setBack), 1);
    EXPECT_EQ(Chosen(0, 6, setBack), 3);
}

TEST(ChooseWavePoint, FallsBackOnTheWeakestPointWhenNothingIsWithinReach) {
    EXPECT_EQ(Chosen(1, 20), 15);
    // Point 1 is set back until level 3, yet it is taken, because points 2 and 3 are out of reach.
    EXPECT_EQ(Chosen(0, 1, {{1, 3}}), 1);
}

TEST(BossWithinReach, WaitsForTheBosssLevelAndForASetBack) {
    const Point boss = POINTS[3];
    // A boss gets no level in advance: level 3 is too low for level 4, although a wave point one
    // level above would be in reach.
    EXPECT_FALSE(BossWithinReach(boss, 3, {}));
    EXPECT_TRUE(BossWithinReach(boss, 4, {}));
    EXPECT_FALSE(BossWithinReach(boss, 5, {{101, 6}}));
    EXPECT_TRUE(BossWithinReach(boss, 6, {{101, 6}}));
}

TEST(MayUse, JudgesLevelAndSexAndLeavesTheRestToTheGame) {
    const std::vector<Condition> conditions{{.code = ConditionCode::Level, .value = 12},
                                            {.code = ConditionCode::Sex, .value = 2},
                                            {.code = ConditionCode::Attribute, .value = 999}};
    EXPECT_FALSE(MayUse(conditions, 11, 2));
    EXPECT_FALSE(MayUse(conditions, 12, 1));
    EXPECT_TRUE(MayUse(conditions, 12, 2));
    EXPECT_TRUE(MayUse({}, 1, 1));
}

}  // namespace
}  // namespace bot
