/*
 * Tests what moves through the bag (loot, purchases, use, sale and the warehouse) and the texts
 * that describe an item. A test fills slots directly, calls a manager and then compares slot
 * counts, log lines and the pop-up. Managers and tests work on the same save record, so a slot
 * written here is what the next call finds. The last test plays random steps and compares the
 * pieces held with a ledger of what was taken in.
 */
#include <climits>

#include "CharacterTest.h"
#include "core/GlobalEvent.h"
#include "engine/base/Random.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Bag : public CharacterTest {
protected:
    std::vector<int> Counts(int slots) {
        std::vector<int> counts;
        counts.reserve(slots);
        for (int index = 0; index < slots; ++index) counts.push_back(Slot(index).ItemCount);
        return counts;
    }
    void SetPotions(const std::vector<int>& counts) {
        save.bagItemAttrs = {};
        for (int index = 0; const int count : counts)
            Slot(index++) = count ? Stack(POTION, count) : BagItemAttr();
    }
};

TEST_F(Bag, IntakeFillsEmptySlotsAndShortStacksInSlotOrder) {
    // A stack of potions holds 10. Slots are served strictly in order, an empty one before a short
    // stack further on: 3 potions on {0, 0, 9} open slot 0, and 5 on {10, 9, 4} put 1 in slot 1
    // and 4 in slot 2.
    const struct {
        std::vector<int> before;
        int added;
        std::vector<int> after;
    } cases[] = {
        {{0, 0, 0}, 12, {10, 2, 0}},
        {{0, 0, 9}, 3, {3, 0, 9}},
        {{8, 0, 0}, 5, {10, 3, 0}},
        {{10, 9, 4}, 5, {10, 10, 8}},
    };
    for (const auto& [before, added, after] : cases) {
        SetPotions(before);
        BagItemAttr potions = Stack(POTION, added);
        EXPECT_TRUE(bag.AddItemToBag(potions, GlobalConfig::BAG_ITEM_TYPE).IsEmpty());
        EXPECT_EQ(Counts(3), after);
    }
}

TEST_F(Bag, LootIsPaidOutOrPackedAndWhatIsTooHeavyIsLost) {
    // 98 stones weigh 196 of the 201 that a level-1 character carries, so two more fit and a third
    // would make 202. Potions weigh nothing and still get in afterwards.
    Slot(0) = Stack(STONE, 98);
    GlobalEvent::DispatchEvent(
        EventDefine::ENEMYLOOT,
        {Stack(1, 30), BagItemAttr(), Stack(3, 9), Stack(STONE, 4), Stack(STONE, INT_MAX), Stack(POTION, 2)});
    // Ids 1 and 3 are paid out and take no slot, and the empty entry leaves no line. The count of
    // INT_MAX must survive the weight check, although twice that weight does not fit an int.
    EXPECT_THAT(TakeLines(), ElementsAre("获得金币： 30", "获得经验： 9", "已获得 石 * 2",
                                         "背包格子/负重已满，丢弃 石 * 2",
                                         "背包格子/负重已满，丢弃 石 * 2147483647", "已获得 药 * 2"));
    EXPECT_EQ(bag.curWeight, 200);
    EXPECT_EQ(save.playerData.Money, 30);
}

TEST_F(Bag, APurchaseCountsOnlyWhatWasPlaced) {
    SetPotions({6});
    FillEmptySlots();
    EXPECT_EQ(bag.PushStoreItemsToBag(Stack(POTION, 10)), 4);
    EXPECT_EQ(Popup(), "购买成功");
    EXPECT_EQ(bag.PushStoreItemsToBag(Stack(POTION, 10)), 0);
    EXPECT_EQ(Popup(), "购买失败");
    EXPECT_THAT(TakeLines(), ElementsAre("已购买 药 * 4", "背包格子/负重已满，购买 药 * 10 失败！"));
}

TEST_F(Bag, ConsumingAndDroppingTakeAllOrNothing) {
    SetPotions({2, 0, 5, 4});
    // The bag holds 11 potions, so 12 are refused without touching a stack. Taking 3 then empties
    // slot 0 and leaves 4 in slot 2; dropping 5 of these does nothing, and dropping 1 leaves 3.
    EXPECT_FALSE(bag.ConsumeBagItemByID(POTION, 12));
    EXPECT_TRUE(bag.ConsumeBagItemByID(POTION, 3));
    bag.DropItem(2, 5);
    bag.DropItem(2, 1);
    EXPECT_THAT(Counts(4), ElementsAre(0, 0, 3, 4));
    // A drop is logged when it empties the slot, not when it leaves a rest.
    EXPECT_THAT(TakeLines(), IsEmpty());
    bag.DropItem(2, 3);
    EXPECT_TRUE(Slot(2).IsEmpty());
    EXPECT_THAT(TakeLines(), ElementsAre("丢弃物品：药 * 3"));
}

TEST_F(Bag, SellingSparesLockedStacksAndItsTotalDoesNotWrap) {
    SetPotions({3, 4});
    Slot(1).ItemIsLock = true;
    bag.SellAll();
    bag.SellAll();
    EXPECT_THAT(Counts(2), ElementsAre(0, 4));
    // 20 bricks at 2000000000 come to 40000000000, which is held at INT_MAX, and so is the money
    // with the 15 from before.
    Slot(0) = Stack(55, 20);
    bag.SellAll();
    EXPECT_THAT(TakeLines(), ElementsAre("获得金币： 15", "获得金币： 0", "获得金币： 2147483647"));
    EXPECT_EQ(save.playerData.Money, INT_MAX);
}

TEST_F(Bag, SuperBlessOilNeedsAWornWeaponAndStopsAtSeven) {
    Slot(1) = Stack(51, 10);
    bag.UseItem(1);
    EXPECT_EQ(Popup(), "请装备武器后进行祈福");
    Wear(SWORD);
    // Each use adds 1 and takes one oil; the eighth is refused at 7 and takes none, so 3 of the 10
    // remain.
    for (int i = 0; i < 8; ++i) bag.UseItem(1);
    EXPECT_EQ(totals.Luck, 7);
    EXPECT_EQ(Slot(1).ItemCount, 3);
    EXPECT_THAT(TakeLines(),
                testing::IsSupersetOf({"祝福成功,当前武器幸运值:6->7", "武器幸运值已达到上限:7"}));
}

TEST_F(Bag, GoldBricksAreCashedAndBooksAskForALevel) {
    Slot(0) = Stack(55, 2);
    Slot(1) = Stack(202);
    Slot(2) = Stack(POTION);
    // Slot 3 is empty and the potion is not used up this way: both calls leave the counts and the
    // log alone. The brick pays 5000000, not its table price, and the refused book stays in the
    // bag.
    for (int index = 0; index < 4; ++index) bag.UseItem(index);
    EXPECT_THAT(Counts(3), ElementsAre(1, 1, 1));
    EXPECT_THAT(TakeLines(), ElementsAre("获得金币： 5000000", "等级不足，技能书使用失败！"));
}

TEST_F(Bag, DescribesOnlyWhatAnItemHas) {
    ItemData sword(SWORD);
    sword.ItemMinMagic = 3;
    sword.ItemMaxMagic = 5;
    sword.ItemAttackSpeed = 2;
    EXPECT_EQ(bag.DealItemAttrInfo(sword), "魔法：3-5\n");
    EXPECT_EQ(bag.DealItemSPAttrInfo(sword), "<color=#0881E1>攻击速度：2</color>\n");
    ItemData ring(18005);
    ring.ItemLifeSteal = 3;
    EXPECT_EQ(bag.DealItemSPAttrInfo(ring), "<color=#D236EA>重生次数：3</color>\n复生\n");
    ItemData ore(52);
    ore.PurifyNumber = 88;
    EXPECT_EQ(bag.DealItemAttrInfo(ore), "亮\n纯度:88");

    // The first known condition decides here too: 4 is known but has no text, so the level after
    // it is not shown, while 301 is unknown and passed over.
    for (const auto& [condition, text] : {std::pair<std::string, std::string>{"", "无"},
                                          {"4#1|1#10", "无"},
                                          {"3#301#5|1#12", "等级 12"},
                                          {"3#101#9", "攻击力 9"},
                                          {"3#201#8", "魔力 8"}}) {
        CsvDataMgr::EquipTable = EquipTable("id,condition\n10000," + condition + "\n");
        EXPECT_EQ(bag.DealItemConditionInfo(SWORD), text);
    }
}

TEST_F(Bag, MarksEachValueThatBeatsOrTrailsTheRivalsAndLeavesEqualOnesBare) {
    const auto weapon = [](int attackLow, int attackHigh, int magicLow, int magicHigh) {
        ItemData item(SWORD);
        item.ItemMinATK = attackLow;
        item.ItemMaxATK = attackHigh;
        item.ItemMinMagic = magicLow;
        item.ItemMaxMagic = magicHigh;
        return item;
    };
    // A range counts by the sum of its ends, so 3-10 trails 5-9 and 1-3 equals 2-2.
    ItemData tapped = weapon(5, 9, 2, 2);
    tapped.ItemLuck = 1;
    tapped.ItemAttackSpeed = 0.5f;
    ItemData worn = weapon(3, 10, 1, 3);
    worn.ItemLuck = 2;
    worn.ItemAgility = 4;
    const BagItemManager::Rival againstWorn{worn, "+", "-"};
    EXPECT_EQ(bag.DealItemAttrInfo(tapped, &againstWorn), "攻击：5-9+\n魔法：2-2\n");
    EXPECT_EQ(bag.DealItemSPAttrInfo(tapped, &againstWorn),
              "<color=#F17B11>幸运：1</color>-\n<color=#0881E1>攻击速度：0.5</color>+\n");
    const BagItemManager::Rival againstTapped{tapped, "+", "-"};
    EXPECT_EQ(bag.DealItemSPAttrInfo(worn, &againstTapped),
              "<color=#F17B11>幸运：2</color>+\n<color=#871483>敏捷：4</color>+\n");
    // Goods have nothing to weigh.
    ItemData ore(52);
    EXPECT_EQ(bag.DealItemAttrInfo(ore, &againstWorn), bag.DealItemAttrInfo(ore));
}

TEST_F(Bag, EachDepositTakesAWarehouseSlotOfItsOwn) {
    SetPotions({10});
    EXPECT_TRUE(warehouse.AddBagItemToWare(0, 3));
    // Asking for 99 moves the 7 that are left. They take a second slot, although the first with
    // its 3 would have had room for them.
    EXPECT_TRUE(warehouse.AddBagItemToWare(0, 99));
    EXPECT_FALSE(warehouse.AddBagItemToWare(0, 1));
    EXPECT_THAT(TakeLines(), ElementsAre("已存入 药 * 3", "已存入 药 * 7"));
    EXPECT_EQ(save.warehouses[0][1].ItemCount, 7);

    FillEmptySlots();
    save.warehouses[0].fill(Stack(POTION));
    EXPECT_FALSE(warehouse.AddBagItemToWare(0, 1));
    warehouse.warehousePage = 1;
    EXPECT_TRUE(warehouse.AddBagItemToWare(0, 1));
}

TEST_F(Bag, AWithdrawalMovesWhatFitsAndSaysWhenNothingDoes) {
    Slot(0) = Stack(STONE, 98);
    save.warehouses[0][0] = Stack(STONE, 8);
    // Two stones fit under the weight limit, so 5 asked for move 2; the second call finds no room,
    // and the 6 left stay in the warehouse.
    warehouse.AddWareItemToBag(0, 5);
    warehouse.AddWareItemToBag(0, 5);
    EXPECT_THAT(TakeLines(), ElementsAre("已获得 石 * 2", "背包格子/负重已满"));
    EXPECT_EQ(save.warehouses[0][0].ItemCount, 6);
}

TEST_F(Bag, NoPieceAppearsOrVanishesWhateverThePlayerDoes) {
    constexpr std::array IDS{POTION, STONE, SWORD, HELMET, SHOES, 13000, 18000, 18006};
    engine::Generator chance(7);
    std::map<int, int> owned;
    const auto census = [&] {
        std::map<int, int> counted;
        const auto count = [&](const ItemSlots& slots) {
            for (const BagItemAttr& slot : slots) {
                if (slot.IsEmpty()) continue;
                EXPECT_THAT(slot.ItemCount,
                            testing::AllOf(testing::Gt(0),
                                           testing::Le(CsvDataMgr::EquipTable.Require(slot.ItemId).stack)));
                counted[slot.ItemId] += slot.ItemCount;
            }
        };
        count(save.bagItemAttrs);
        for (const auto& [page, slots] : save.warehouses) count(slots);
        for (const auto member : PlayerEquip::Slots()) {
            if (const auto& worn = save.playerEquip.*member; worn && worn->IsNotEmpty())
                ++counted[worn->ItemId];
        }
        return counted;
    };

    for (int step = 0; step < 3000; ++step) {
        const int id = IDS[chance.Range(0, IDS.size())];
        const int index = chance.Range(0, GlobalConfig::BAG_ITEM_COUNT);
        const int count = chance.Range(1, 14);
        warehouse.warehousePage = chance.Range(0, 2);
        switch (chance.Range(0, 8)) {
            case 0: {
                BagItemAttr loot = Stack(id, count);
                // A load that was refused whole must not create an entry of 0 in owned, since the
                // maps are compared whole and the census has no such entry.
                if (const int kept = count - bag.AddItemToBag(loot, 0).ItemCount) owned[id] += kept;
                break;
            }
            case 1: equipment.AddEquipment(index); break;
            // The type is the id without its last three digits, 18006 giving 18; potions and
            // stones give 0.
            case 2: equipment.UnequipItem(equipment.GetEuipAttrByTypeAndId(id / 1000, id)); break;
            case 3:
            case 4: warehouse.AddBagItemToWare(index, count); break;
            case 5: warehouse.AddWareItemToBag(index, count); break;
            case 6: bag.SortAllItems(); break;
            default: warehouse.SortAllItems();
        }
        // Loot alone changes the ledger; after the other steps the same pieces must be found in a
        // bag slot, on a warehouse page or on the body.
        ASSERT_EQ(census(), owned) << "at step " << step;
    }
}

}  // namespace
}  // namespace game
