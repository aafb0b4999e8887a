/*
 * Tests putting on and taking off equipment: the wear condition, the totals announced after a
 * change, the swap of a worn piece and the weight limit. Pieces move between bag slots and the
 * character's equipment, so a swap depends on the room left in the bag. The shared fixture
 * supplies the table, the bag and the log.
 */
#include "CharacterTest.h"
#include "core/GlobalEvent.h"

namespace game {
namespace {

using Equipment = CharacterTest;

TEST_F(Equipment, TheFirstKnownConditionDecides) {
    // Conditions are read from the left, and the first known one settles it: 1#10|4#1 lets level
    // 12 in without looking at the sex. Unknown ones such as 9#9 and 3#301#5 are passed over, and
    // with none known the piece may be worn.
    const struct {
        std::string condition;
        int level, sex;
        std::string refusal;
    } cases[] = {
        {"1#10|4#1", 12, 2, ""},
        {"1#10|4#1", 9, 1, "等级不足，无法穿戴装备：剑"},
        {"4#1|1#10", 5, 1, ""},
        {"4#1|1#10", 20, 2, "性别不符，无法穿戴装备：剑"},
        {"3#101#3", 10, 1, ""},
        {"3#101#4", 10, 1, "攻击力不足，无法穿戴装备：剑"},
        {"9#9|3#301#5|3#201#3", 10, 1, "魔法力不足，无法穿戴装备：剑"},
        {"9#9", 1, 1, ""},
    };
    for (const auto& [condition, level, sex, refusal] : cases) {
        SCOPED_TRACE(condition);
        const EquipTable table("id,name,condition\n10000,剑," + condition + "\n");
        SetLevel(level);
        save.playerData.Sex = sex;
        EXPECT_EQ(equipment.CheckEnableWear(table.Require(SWORD)), refusal.empty());
        EXPECT_EQ(TakeLines(), refusal.empty() ? std::vector<std::string>() : std::vector{refusal});
    }
}

TEST_F(Equipment, TotalsFollowWhatIsWornAndAreAnnounced) {
    struct Fighter : Owner {
        void Update(const EventArgs& args) { heard = std::any_cast<UserAttri>(args.at(1)); }
        UserAttri heard;
    } fighter;
    GlobalEvent::AddEvent(EventDefine::CHARACTORINFOCHANGE, {fighter, &Fighter::Update});
    for (const int id : {SHOES, SWORD, HELMET}) ASSERT_TRUE(Wear(id));
    EXPECT_EQ(fighter.heard.Agility, 19);
    EXPECT_EQ(fighter.heard.MaxHP, 49);
    EXPECT_EQ(fighter.heard.AttackSpeed, 2);
    EXPECT_EQ(equipment.GetPlayerEquip1("ItemMaxATK"), 5);

    EXPECT_TRUE(equipment.UnequipItem(equipment.GetPlayerEquipAttr(GlobalConfig::WeaponType)));
    EXPECT_EQ(fighter.heard.MaxATK, 1);
    EXPECT_EQ(Slot(0).ItemId, SWORD);
}

TEST_F(Equipment, ASwapNeedsRoomForTheOldPieceAndKeepsItsKey) {
    Slot(0) = BagItemAttr(ItemData(HELMET), 1, "old");
    equipment.AddEquipment(0);
    FillEmptySlots();
    // The slot that the new helmet would leave does not count as room for the old one, so a full
    // bag refuses the swap.
    EXPECT_FALSE(Wear(HELMET));
    EXPECT_EQ(Popup(), "背包空间或负重不足，装备失败");
    // Slot 9 becomes free, but the weight does not allow the swap: 99 stones at 2 and two helmets
    // at 3 make 204, above the limit of 201. Two stones fewer make 200.
    Slot(5) = Stack(STONE, 99);
    Slot(9).clear();
    EXPECT_FALSE(equipment.AddEquipment(0));
    EXPECT_EQ(save.playerEquip.helmetAttr->onlykey, "old");

    Slot(5).Take(2);
    EXPECT_TRUE(equipment.AddEquipment(0));
    EXPECT_TRUE(Slot(0).IsEmpty());
    EXPECT_EQ(Slot(9).onlyKey, "old");
}

TEST_F(Equipment, TheCarryingRingGivesFourTimesTheLimitAndLeavesTwice) {
    EXPECT_FALSE(Wear(18006));
    EXPECT_TRUE(Wear(18000));
    // Four times the 201 of level 1; taking the ring off leaves twice that, 402.
    EXPECT_EQ(player.GetCharactorMaxWeight(), 804);
    equipment.UnequipItem(&*save.playerEquip.spRing0Attr);
    EXPECT_EQ(player.GetCharactorMaxWeight(), 402);
}

}  // namespace
}  // namespace game
