/*
 * Pins how LootpropGenerate turns table rows into ItemData: attribute text, a random rebirth
 * count, and the choice of a premium row by group and weight. Two tests first put a small inline
 * table into the statics of CsvDataMgr.
 */
#include <set>

#include "CharacterTest.h"

namespace game {
namespace {

using Generation = CharacterTest;
using testing::ElementsAre;

TEST_F(Generation, ReadsTheRowsAttributesAndTheLastOfACodeWins) {
    CsvDataMgr::EquipTable =
        EquipTable("id,type,attr\n10000,10,600#2|500|600#3|101#1.5|102#4#9|904#1|800#7|77#7\n");
    // Speed 3 comes from 600#3, which replaced 600#2, and attack 4 from the first number of
    // 102#4#9. The entries 500, 101#1.5, 800#7 and 77#7 leave no trace.
    ItemData expected(SWORD);
    expected.ItemAttackSpeed = 3;
    expected.ItemMinATK = 4;
    expected.CriticalHit = 1;
    EXPECT_EQ(LootpropGenerate::GenerateDefault(SWORD), expected);
}

TEST_F(Generation, TheRebirthRingHasAsManyRebirthsAsItsTextShows) {
    std::set<int> counts;
    for (int i = 0; i < 60; ++i) {
        const ItemData ring = LootpropGenerate::GenerateDefault(18005);
        EXPECT_EQ(ring.Rebirth, ring.ItemLifeSteal);
        counts.insert(ring.Rebirth);
    }
    EXPECT_THAT(counts, ElementsAre(3, 4, 5));
}

TEST_F(Generation, TakesTheLightestPremiumRowOfItsGroupsThatReachesTheRoll) {
    CsvDataMgr::PremiumTable = PremiumTable(
        "id,type,weight,luck,accurate\n"
        "1,10,100,3#3,\n2,10,10,1#1,\n3,10,50,2#2,4#4\n4,11,60,9#9,\n");
    // At this monster level the range of the roll is empty, so the roll is the floor.
    const auto roll = [](int floor, std::vector<int> groups) {
        return LootpropGenerate::Generate(SWORD, -120, floor, groups);
    };
    EXPECT_EQ(roll(10, {10}).ItemLuck, 1);
    EXPECT_EQ(roll(50, {10}).ItemLuck, 2);
    EXPECT_EQ(roll(51, {10}).ItemLuck, 3);
    // Group 11 adds the row of weight 60, which is lighter than 100 and still reaches 51.
    EXPECT_EQ(roll(51, {10, 11}).ItemLuck, 9);
    EXPECT_EQ(roll(101, {10}).ItemLuck, 0);
    EXPECT_EQ(roll(1, {}).ItemLuck, 0);
    EXPECT_EQ(roll(50, {10}).AccurateRate, 4);
    EXPECT_EQ(roll(50, {10}).ItemAccurate, 0);
}

}  // namespace
}  // namespace game
