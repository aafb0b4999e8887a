/*
 * Tests a bag slot as it is built from an item record, a count and a row of the equipment table,
 * which the fixture loads for each test and unloads afterwards. Building a slot reads weight and
 * price and marks the values above the row's base. A plain copy then shares the record and keeps
 * what the slot holds, while Copy() makes a new record and reads the row again.
 */
#include <gmock/gmock.h>

#include "character/BagItemAttr.h"
#include "config/CsvDataMgr.h"
#include "support/LogCapture.h"

namespace game {
namespace {

using Marks = BagItemAttr::Marks;

class BagItemAttrTest : public testing::Test {
protected:
    BagItemAttrTest() {
        CsvDataMgr::EquipTable = EquipTable(
            "id,type,attr,weight,JiaGe\n"
            "10,2,,1,5\n"
            "10000,10,500#1|600#2|700#3|1100#4,7,90\n"
            "10001,10,500#9#9,7,90\n"
            "18000,18,,1,0\n");
    }
    ~BagItemAttrTest() override { CsvDataMgr::Unload(); }

    static ItemData Piece(int id, int luck, float speed, int accuracy, int agility) {
        ItemData piece(id);
        piece.ItemLuck = luck;
        piece.ItemAttackSpeed = speed;
        piece.ItemAccurate = accuracy;
        piece.ItemAgility = agility;
        return piece;
    }
};

TEST_F(BagItemAttrTest, TakesWeightAndPriceFromTheRowAndRoundsAttackSpeed) {
    const BagItemAttr slot(Piece(10000, 0, 1.25f, 0, 0), 3);
    EXPECT_THAT(slot, testing::FieldsAre(10000, "10000", testing::NotNull(), 3, 7, 90, false, Marks{}));
    EXPECT_EQ(slot.ItemData->ItemAttackSpeed, 1.2f);
    EXPECT_EQ(Piece(10000, 0, 1.35f, 0, 0).Copy().ItemAttackSpeed, 1.4f);
    EXPECT_THROW(BagItemAttr(ItemData(99), 1), TableError);
}

TEST_F(BagItemAttrTest, MarksOrdinaryEquipmentAboveItsBase) {
    // Marks come in the order luck, attack speed, accuracy, agility, and a value equal to its base
    // gets none: luck 2 against 1 is marked, attack speed 2 against 2 is not. Types 18 and 2 stay
    // unmarked even at 9.
    const std::pair<ItemData, Marks> cases[] = {
        {Piece(10000, 1, 2, 3, 4), {}},
        {Piece(10000, 2, 2, 4, 4), {true, false, true, false}},
        {Piece(10000, 1, 3, 4, 4), {false, true, true, false}},
        {Piece(10000, 1, 2, 3, 5), {false, false, false, true}},
        {Piece(18000, 9, 9, 9, 9), {}},
        {Piece(10, 9, 9, 9, 9), {}},
    };
    for (const auto& [piece, marks] : cases) EXPECT_EQ(BagItemAttr(piece, 1).PointShow, marks);
}

TEST_F(BagItemAttrTest, AMalformedBaseIsLoggedAndCountsAsZero) {
    const test::LogCapture log;
    EXPECT_EQ(BagItemAttr(Piece(10001, 1, 0, 0, 0), 1).PointShow, Marks{true});
    EXPECT_THAT(log.Text(), testing::HasSubstr("装备属性格式错误"));
}

TEST_F(BagItemAttrTest, OnlyTheNamedCopyMakesANewRecordAndReadsTheTable) {
    BagItemAttr slot(ItemData(10000), 2, "key");
    slot.ItemIsLock = true;
    // Price and luck now differ from what the constructor set, which tells a copied value from one
    // read again: the plain copy keeps 1, while Copy() returns to 90 and marks luck 5 as above 1.
    slot.ItemPrice = 1;
    slot.ItemData->ItemLuck = 5;

    const BagItemAttr carried = slot;
    EXPECT_EQ(carried.ItemData, slot.ItemData);
    EXPECT_EQ(carried.ItemPrice, 1);

    const BagItemAttr copy = slot.Copy();
    EXPECT_THAT(copy,
                testing::FieldsAre(10000, "key", testing::Ne(slot.ItemData), 2, 7, 90, true, Marks{true}));
    EXPECT_EQ(*copy.ItemData, *slot.ItemData);
}

TEST_F(BagItemAttrTest, ClearingLeavesASharedRecordAliveAndASlotThatCanBeCopied) {
    BagItemAttr slot(Piece(10000, 5, 0, 0, 0), 1);
    const auto worn = slot.ItemData;
    slot.clear();
    EXPECT_EQ(worn->ItemLuck, 5);
    EXPECT_THAT(slot, testing::FieldsAre(0, "", nullptr, 0, 0, 0, false, Marks{}));
    // The table has no row for id 0, so Copy() of a cleared slot must do without the lookup.
    EXPECT_TRUE(slot.Copy().IsEmpty());
}

}  // namespace
}  // namespace game
