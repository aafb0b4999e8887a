/*
 * Checks the character's growth and purse through the fixture's player, whose changes land in
 * save.playerData. SetLevel puts the character on a level, and the tests then read the derived
 * totals or add experience and gold. The experience cases also depend on the multiplier in the
 * BlessManager singleton, and the log test on the lines gathered since they were last taken.
 */
#include <climits>

#include "CharacterTest.h"
#include "screens/BlessManager.h"

namespace game {
namespace {

using Progression = CharacterTest;
using testing::ElementsAre;

TEST_F(Progression, BaseValuesFollowTheLevel) {
    for (const auto& [level, need] : {std::pair{0, 0},
                                      {1, 50},
                                      {14, 9800},
                                      {15, 33750},
                                      {34, 393040},
                                      {35, 3001250},
                                      {59, 24234722},
                                      {60, INT_MAX}}) {
        SetLevel(level);
        EXPECT_EQ(player.maxEXP, need) << level;
    }
    // Life, mana, carry limit, attack, magic, defence.
    const std::pair<int, std::array<int, 8>> cases[] = {
        {0, {14, 12, 200, 1, 1, 1, 1, 0}},
        {1, {19, 16, 201, 1, 1, 1, 1, 0}},
        {10, {88, 92, 236, 2, 3, 2, 2, 1}},
        {60, {1369, 1692, 1316, 11, 13, 8, 9, 8}},
    };
    for (const auto& [level, values] : cases) {
        SetLevel(level);
        EXPECT_THAT((std::array{totals.MaxHP, totals.MaxMP, player.GetCharactorMaxWeight(), totals.MinATK,
                                totals.MaxATK, totals.MinMagic, totals.MaxMagic, totals.MaxAdDefence}),
                    values)
            << level;
    }
}

TEST_F(Progression, ExperienceCarriesOverAndAFullBarWaitsForOneMorePoint) {
    // Level 1 needs 50: holding exactly 50 stays there, while 40 + 70 = 110 leaves 60 at level 2.
    // A blessed gain of 5 * 1.5 = 7.5 counts as 8. The INT_MAX case shows the blessed gain capped
    // at INT_MAX before the held 1000 is added.
    const struct {
        int level, held, gain;
        float blessing;
        int newLevel, newHeld;
    } cases[] = {
        {1, 40, 10, 1, 1, 50},       {1, 40, 70, 1, 2, 60},
        {1, 40, 300, 1, 3, 90},      {1, 0, 5, 1.5f, 1, 8},
        {59, 24234722, 1, 1, 60, 1}, {59, 1000, INT_MAX, 1.5f, 60, INT_MAX - 24234722 + 1000},
        {60, 7, 100, 1, 60, 7},
    };
    for (const auto& each : cases) {
        SetLevel(each.level);
        save.playerData.CurEXP = each.held;
        BlessManager::Instance().blessMultiply = each.blessing;
        player.AddEXP(each.gain);
        EXPECT_EQ(std::pair(save.playerData.Level, save.playerData.CurEXP),
                  std::pair(each.newLevel, each.newHeld));
    }
    // The singleton outlives this test, so a multiplier left at 1.5 could skew later ones.
    BlessManager::Instance().blessMultiply = 1;
}

TEST_F(Progression, TheLogTellsOfExperienceUntilTheTopLevel) {
    SetLevel(59);
    player.AddEXP(30'000'000);
    // At level 60 this gain adds no line.
    player.AddEXP(5);
    player.AddLevel(1);
    EXPECT_THAT(TakeLines(), ElementsAre("获得经验： 30000000", "等级提升！ Lv.60", "等级已满！ Lv.60"));
}

TEST_F(Progression, GoldStopsAtTheLargestIntAndIsNeverOverdrawn) {
    player.AddMoney(INT_MAX - 5);
    player.AddMoney(100);
    EXPECT_EQ(save.playerData.Money, INT_MAX);
    // One more than an int can hold must be refused, not wrapped to a negative price.
    EXPECT_FALSE(player.ReduceMoney(INT_MAX + 1LL));
    EXPECT_TRUE(player.ReduceMoney(INT_MAX));
    EXPECT_EQ(save.playerData.Money, 0);
}

}  // namespace
}  // namespace game
