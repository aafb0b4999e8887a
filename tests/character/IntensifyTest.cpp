/*
 * Tests the strengthening of a weapon with an ore and three necklaces. The rules are plain
 * functions of level, luck and purity, and those that need chance take the roll as an argument, so
 * the first tests feed them chosen rolls. The rest drive the manager: open the page, select a
 * kind, choose a bag slot for it, then forge. They compare the pop-up, the rate and the slots
 * still filled, since a refused forge must leave the materials in the bag.
 */
#include "CharacterTest.h"
#include "character/IntensifyManager.h"
#include "character/IntensifyRules.h"
#include "engine/base/Random.h"

namespace game {
namespace {

using testing::ElementsAre;

TEST(IntensifyRules, RateFollowsLuckAndLevel) {
    // Luck is the sum of the three necklaces, so three of luck 2 on a level-9 weapon give luck 6
    // and rate 40. Without positive luck the rate is 0, and luck 1 gives 0 at level 20.
    const struct {
        int luck, level, rate;
    } cases[] = {{3, 0, 70}, {21, 9, 90}, {6, 9, 40}, {7, 0, 90},
                 {1, 9, 15}, {0, 0, 0},   {-2, 0, 0}, {1, 20, 0}};
    for (const auto& [luck, level, rate] : cases)
        EXPECT_EQ(IntensifyRules::Rate(luck, level), rate) << "luck " << luck << ", level " << level;
}

TEST(IntensifyRules, ARollUpToTheRateSucceeds) {
    EXPECT_FALSE(IntensifyRules::Succeeds(0, [](int lower, int) { return lower; }));
    // A roll equal to the rate still succeeds. The upper bound is excluded, so upper - 1 is the
    // highest roll, and a rate of 99 lets even that through.
    EXPECT_TRUE(IntensifyRules::Succeeds(70, [](int, int) { return 70; }));
    EXPECT_FALSE(IntensifyRules::Succeeds(70, [](int, int) { return 71; }));
    EXPECT_TRUE(IntensifyRules::Succeeds(99, [](int, int upper) { return upper - 1; }));
}

TEST(IntensifyRules, GainFollowsLevelAndPurity) {
    // At level 6 and purity 90 up to three rolls follow, with bounds 20, 40 and 50, and the first
    // that comes up 1 ends them with a gain of 2. At purity 89 the first is left out, at 49 the
    // second too. At levels 7 and 8 a single roll has the bound 103 minus purity, and the gain is
    // 2 or 3.
    const struct {
        int level, purity;
        int hit;                  // the upper bound of the one roll that comes up 1
        std::vector<int> uppers;  // of the rolls made
        int gain;
    } cases[] = {
        {8, 100, 3, {3}, 3},      {7, 0, 0, {103}, 2},         {6, 90, 20, {20}, 2},
        {6, 90, 40, {20, 40}, 2}, {6, 90, 0, {20, 40, 50}, 1}, {0, 89, 50, {40, 50}, 2},
        {0, 50, 40, {40}, 2},     {0, 49, 50, {50}, 2},        {0, 49, 0, {50}, 1},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << "level " << each.level << ", purity " << each.purity);
        std::vector<int> uppers;
        const auto roll = [&](int lower, int upper) {
            uppers.push_back(upper);
            return upper == each.hit ? lower : lower + 1;
        };
        EXPECT_EQ(IntensifyRules::Gain(each.level, each.purity, roll), each.gain);
        EXPECT_EQ(uppers, each.uppers);
    }
}

// The bag's first five slots hold a sword, an ore and three necklaces.
class Intensify : public CharacterTest {
protected:
    using Slots = std::array<int, IntensifyManager::KINDS>;

    void Stock(int level, int luck) {
        Slot(0) = Stack(SWORD);
        Weapon().IntensifyNumber = level;
        Slot(1) = Stack(GlobalConfig::Ore);
        for (const int index : {2, 3, 4}) {
            Slot(index) = Stack(13000);
            Slot(index).ItemData->ItemLuck = luck;
        }
    }
    // A kind with -1 stays unchosen.
    void Choose(const Slots& slots = {0, 1, 2, 3, 4}) {
        forge.OpenPage();
        for (int kind = 0; kind < IntensifyManager::KINDS; ++kind) {
            // ItemChoose fills the kind selected last, so each choice needs its UpdateContent
            // first.
            forge.UpdateContent(kind);
            if (slots[kind] >= 0) forge.ItemChoose(slots[kind]);
        }
    }
    ItemData& Weapon() { return *Slot(0).ItemData; }
    std::vector<int> Held() const { return bag.GetBagItemAttrsByID(1, 20000); }

    IntensifyManager& forge = IntensifyManager::Instance();
};

TEST_F(Intensify, ASuccessRaisesTheLevelAndBothRanges) {
    engine::Random::Seed(1);
    // A level counts by its size.
    Stock(-8, 7);
    // At this purity the better gain is certain.
    Slot(1).ItemData->PurifyNumber = 101;
    // Level -8 counts as 8, and purity 101 gives the roll the bound 103 - 101 = 2, so 1 is the one
    // value it can give and the gain is 3: attack 2-5 becomes 5-8, magic 0-0 becomes 3-3.
    ItemData expected = Weapon();
    expected.IntensifyNumber = 9;
    expected.ItemMinATK = 5;
    expected.ItemMaxATK = 8;
    expected.ItemMinMagic = expected.ItemMaxMagic = 3;
    Choose();
    forge.CheckAndIntensify();
    ASSERT_EQ(Popup(), "强化成功！");
    EXPECT_EQ(Weapon(), expected);
    EXPECT_THAT(Held(), ElementsAre(0));
    EXPECT_EQ(forge.Rate(), std::nullopt);
}

TEST_F(Intensify, AFailureCostsTheMaterialsAndSparesTheWeapon) {
    // Luck 0 makes the rate 0, so the failure is certain without a seed.
    Stock(3, 0);
    const ItemData before = Weapon();
    Choose();
    forge.CheckAndIntensify();
    EXPECT_EQ(Popup(), "强化失败！");
    EXPECT_EQ(Weapon(), before);
    EXPECT_THAT(Held(), ElementsAre(0));
}

TEST_F(Intensify, AStackServesAsManyNecklacesAsItHasPieces) {
    Stock(9, 2);
    Slot(3).ItemCount = 3;
    Choose({0, 1, 3, 3, 3});
    EXPECT_EQ(forge.Rate(), 40);
    forge.CheckAndIntensify();
    EXPECT_THAT(Held(), ElementsAre(0, 2, 4));
    // The pieces are dropped one by one, and the line for the necklaces comes from the last, which
    // empties the slot.
    EXPECT_THAT(TakeLines(), ElementsAre("丢弃物品：矿 * 1", "丢弃物品：链 * 1"));
}

TEST_F(Intensify, ANecklaceIsNotChosenMoreOftenThanItHasPieces) {
    Stock(9, 2);
    Slot(3).ItemCount = 2;
    // The third choice finds both pieces taken and is refused, which leaves that necklace
    // unchosen: there is no rate, and forging costs nothing.
    Choose({0, 1, 3, 3, 3});
    EXPECT_EQ(Popup(), "项链数量不足！");
    EXPECT_EQ(forge.Rate(), std::nullopt);
    forge.CheckAndIntensify();
    EXPECT_EQ(Popup(), "材料不足！");
    EXPECT_THAT(Held(), ElementsAre(0, 1, 2, 3, 4));

    // Choosing a piece again for the same necklace takes no second one.
    forge.UpdateContent(IntensifyManager::NECKLACE + 1);
    forge.ItemChoose(3);
    forge.UpdateContent(IntensifyManager::NECKLACE + 2);
    forge.ItemChoose(4);
    EXPECT_EQ(forge.Rate(), 40);
    forge.CheckAndIntensify();
    EXPECT_NE(Popup(), "材料不足！");
    EXPECT_THAT(Held(), ElementsAre(0, 2));
    EXPECT_EQ(Slot(2).ItemCount, 1);
}

// A piece that leaves the stack after the choices takes the choice that it served with it.
TEST_F(Intensify, AStackThatShrankAfterTheChoiceIsLeftAlone) {
    Stock(0, 7);
    Slot(3).ItemCount = 3;
    Choose({0, 1, 3, 3, 3});
    Slot(3).ItemCount = 2;
    EXPECT_EQ(forge.Rate(), std::nullopt);
    forge.CheckAndIntensify();
    EXPECT_EQ(Popup(), "材料不足！");
    EXPECT_THAT(Held(), ElementsAre(0, 1, 2, 3, 4));
    EXPECT_EQ(Slot(3).ItemCount, 2);
}

TEST_F(Intensify, ComingBackToTheNecklacesForgetsThem) {
    Stock(0, 1);
    Choose();
    // Moving from one necklace to another keeps the choices, as the rate of 70 for luck 3 shows.
    // Coming to the necklaces from the ore clears them.
    forge.UpdateContent(IntensifyManager::NECKLACE);
    forge.UpdateContent(IntensifyManager::ORE);
    EXPECT_EQ(forge.Rate(), 70);
    forge.UpdateContent(IntensifyManager::NECKLACE);
    EXPECT_EQ(forge.Rate(), std::nullopt);
}

TEST_F(Intensify, TheLastLevelAndAMissingChoiceCostNothing) {
    // The materials are checked before the level: with a choice missing, even a weapon at the last
    // level gets the message about materials.
    Stock(IntensifyRules::MAX_LEVEL, 7);
    for (int missing = 0; missing < IntensifyManager::KINDS; ++missing) {
        Choose();
        forge.CheckAndIntensify();
        EXPECT_EQ(Popup(), "已经强化到最大！");

        Slots slots{0, 1, 2, 3, 4};
        slots[missing] = -1;
        Choose(slots);
        forge.CheckAndIntensify();
        EXPECT_EQ(Popup(), "材料不足！") << missing;
    }
    EXPECT_THAT(Held(), ElementsAre(0, 1, 2, 3, 4));
}

TEST_F(Intensify, ASlotThatChangedAfterTheChoiceIsLeftAlone) {
    for (int changed = 0; changed < IntensifyManager::KINDS; ++changed) {
        SCOPED_TRACE(changed);
        Stock(0, 7);
        Choose();
        // Even another piece of the same item is not the one that was chosen.
        Slot(changed) = Stack(Slot(changed).ItemId);
        // The choice is tied to the record and not to the id, so an equal piece in the same slot
        // does not pass.
        forge.CheckAndIntensify();
        EXPECT_EQ(Popup(), "材料不足！");
        EXPECT_THAT(Held(), ElementsAre(0, 1, 2, 3, 4));
        EXPECT_EQ(forge.Rate(), std::nullopt);
    }
}

TEST_F(Intensify, ACandidateThatLeftTheBagCannotBeChosen) {
    Stock(0, 7);
    Choose();
    Slot(4) = Stack(POTION);
    // The slot now holds a potion, so the choice is refused, and the necklace chosen from it
    // before no longer counts either.
    forge.ItemChoose(4);
    EXPECT_EQ(Popup(), "材料不足！");
    EXPECT_EQ(forge.Rate(), std::nullopt);
}

}  // namespace
}  // namespace game
