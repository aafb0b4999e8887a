// The ways out of the bag: using, consuming, dropping and selling.
#include <fmt/core.h>

#include <functional>

#include "character/BagItemManager.h"
#include "character/EquipDataManager.h"
#include "character/PlayerDataManager.h"
#include "character/UserAttriManager.h"
#include "config/CsvDataMgr.h"
#include "core/GlobalEvent.h"
#include "fight/SkillManager.h"
#include "screens/DialogManager.h"
#include "screens/MessageManager.h"
#include "world/TreasureManager.h"

namespace game {

namespace {

constexpr int USABLE_TYPE = 3;
// Both ends belong to the range: 201 and 299 are books, 300 is not.
constexpr int FIRST_BOOK = 201;
constexpr int LAST_BOOK = 299;
// The last oil that works takes the luck from 6 to 7. The log line in UseSuperBlessOil spells the
// 7 out, so the two must change together.
constexpr int MOST_WEAPON_LUCK = 7;

void ReadBook(BagItemManager& bag, const EquipConfig& book) {
    // The first condition's value is taken as the level without a look at its code, so a book's
    // row must list its level first. A book with no condition can be read at any level.
    const int needed = book.condition.empty() ? 0 : book.condition.front().value;
    if (PlayerDataManager::Instance().playerData->Level < needed) {
        return MessageManager::Announce("等级不足，技能书使用失败！");
    }
    // The book's id is the skill's.
    if (SkillManager::Instance().LearnSkill(book.id)) bag.ConsumeBagItemByID(book.id, 1);
}

// Hides a box at a boss, and spends the map only if one was hidden.
void UseTreasureMap(BagItemManager& bag, int mapId) {
    // Any id but the silver map's counts as gold, so the caller must pass one of the two map ids,
    // as the switch in UseItem does.
    const bool silver = mapId == GlobalConfig::SilverMap;
    const auto kind = silver ? BoxTreasureType::silver : BoxTreasureType::gold;
    TreasureManager::Instance().GenerateBoxMonsterDict(
        static_cast<int>(kind), [&bag, mapId, silver](bool hidden, int boss) {
            if (!hidden)
                return MessageManager::DialogMessage(silver ? "宝箱数量达到上限，请寻宝！"
                                                            : "宝箱数量达到上限，请寻宝！！");
            MessageManager::DialogMessage(
                fmt::format("宝箱藏匿在{}处！", CsvDataMgr::MonsterTable.Require(boss).Name));
            // The map is taken by id and not by slot, so the callback does not depend on where the
            // map lies when it runs.
            bag.ConsumeBagItemByID(mapId, 1);
        });
}

}  // namespace

// Does nothing for an empty slot or a row of another type. Books are picked out by their id range
// before the switch, which handles single ids. What is used up goes by id through
// ConsumeBagItemByID, so it may come from an earlier slot than the one clicked.
void BagItemManager::UseItem(int index) {
    const BagItemAttr& slot = GetBagItemAttrByIndex(index);
    if (slot.IsEmpty()) return;
    const EquipConfig& row = CsvDataMgr::EquipTable.Require(slot.ItemId);
    if (row.type != USABLE_TYPE) return;
    if (row.id >= FIRST_BOOK && row.id <= LAST_BOOK) return ReadBook(*this, row);

    const auto cashIn = [&](int gold) {
        // The money is paid only if a piece was really taken. The id comes from the table row,
        // which stays as it is when the slot is emptied.
        if (ConsumeBagItemByID(row.id, 1)) PlayerDataManager::Instance().AddMoney(gold);
    };
    switch (row.id) {
        case GlobalConfig::SingleGoldBrick: return cashIn(GlobalConfig::BrickPrice);
        case GlobalConfig::GoldBricks: return cashIn(GlobalConfig::ManyBricksPrice);
        case GlobalConfig::SuperBlessOil: return UseSuperBlessOil();
        // This and the purify dialog only open here; nothing is taken from the bag at this point.
        case GlobalConfig::BlessOil: return DialogManager::Instance().ShowBlessOilDialog();
        case GlobalConfig::OreStone: return DialogManager::Instance().ShowPurifyDialog();
        case GlobalConfig::SilverMap:
        case GlobalConfig::GoldMap: return UseTreasureMap(*this, row.id);
        default: return;
    }
}

void BagItemManager::UseSuperBlessOil() {
    ItemData* weapon = EquipDataManager::Instance().GetWorn(GlobalConfig::WeaponType);
    if (!weapon) return MessageManager::DialogMessage("请装备武器后进行祈福");
    // Both refusals come before the oil is consumed, so a refused use costs nothing.
    if (weapon->ItemLuck >= MOST_WEAPON_LUCK) {
        MessageManager::DialogMessage("武器幸运值已达到上限");
        MessageManager::Add("武器幸运值已达到上限:7");
        return;
    }
    if (!ConsumeBagItemByID(GlobalConfig::SuperBlessOil, 1)) return;
    // GetWorn returned the worn item itself, so this raises its luck in place. The totals must be
    // worked out again afterwards to include it.
    const int before = weapon->ItemLuck++;
    MessageManager::Add(fmt::format("祝福成功,当前武器幸运值:{}->{}", before, weapon->ItemLuck));
    UserAttriManager::Instance().InitAttr();
    // The arrows compare with the worn weapon's luck.
    UpdateBagItem();
}

bool BagItemManager::ConsumeBagItemByID(int id, int count) {
    // Counting first makes it all or nothing. With stacks of 3 and 5, a count of 6 takes 3 and
    // then 3 and leaves 2, while a count of 9 changes nothing. A count of 0 succeeds.
    if (count < 0 || GetItemCountInBag(id) < count) return false;
    for (BagItemAttr& slot : *bagItemAttrs) {
        if (slot.IsEmpty() || slot.ItemId != id) continue;
        count -= slot.Take(count);
    }
    UpdateBagItem();
    return true;
}

void BagItemManager::DropItem(int index, int count) {
    BagItemAttr& slot = GetBagItemAttrByIndex(index);
    if (slot.IsEmpty() || count < 0 || slot.ItemCount < count) return;
    // This must be tested before Take, which lowers ItemCount. Only dropping a whole stack is
    // logged; part of one goes without a line.
    if (slot.ItemCount == count) {
        MessageManager::Add(
            fmt::format("丢弃物品：{} * {}", CsvDataMgr::EquipTable.Require(slot.ItemId).name, count));
    }
    slot.Take(count);
    UpdateBagItem();
}

void BagItemManager::SellAllItems() {
    // Nothing is sold until whoever handles the event calls this function.
    const std::function<void()> confirm = [] { Instance().SellAll(); };
    GlobalEvent::DispatchEvent(EventDefine::SECONDCONFIRM,
                               {std::string("确认回收所有未锁定物品吗？"), confirm});
}

void BagItemManager::SellAll() {
    double total = 0;
    for (BagItemAttr& slot : *bagItemAttrs) {
        if (slot.IsEmpty() || slot.ItemIsLock) continue;
        // The price becomes a double before it is multiplied, so a product such as 50000 * 50000,
        // too large for a 32-bit int, is still formed correctly. It has to be read before the slot
        // is cleared.
        total += static_cast<double>(slot.ItemPrice) * slot.ItemCount;
        slot.clear();
    }
    // The fraction is dropped once from the whole sum and not from each slot, so two stacks worth
    // 1.5 each pay 3 and not 2.
    PlayerDataManager::Instance().AddMoney(engine::TruncateToInt(total));
    UpdateBagItem();
}

}  // namespace game
