/*
 * Fills, copies, marks and empties a single slot. The constructors take a record of their own from
 * the given item and read weight and price from the equipment table, and Copy and SetItemData go
 * through them, so these figures are always the table's. An emptied slot is a default one that
 * still has a set of marks.
 */
#include "character/BagItemAttr.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <map>

#include "config/CsvDataMgr.h"
#include "config/GlobalConfig.h"

namespace game {

BagItemAttr::BagItemAttr(const game::ItemData& itemData, int count)
    : BagItemAttr(itemData, count, std::to_string(itemData.ItemId)) {}

BagItemAttr::BagItemAttr(const game::ItemData& itemData, int count, std::string key)
    : ItemId(itemData.ItemId),
      onlyKey(std::move(key)),
      ItemData(std::make_shared<game::ItemData>(itemData.Copy())),
      ItemCount(count) {
    const EquipConfig& row = CsvDataMgr::EquipTable.Require(ItemId);
    ItemWeight = row.weight;
    ItemPrice = row.JiaGe;
    CheckPointShow(itemData);
}

BagItemAttr BagItemAttr::Copy() const {
    if (IsEmpty()) return {};
    BagItemAttr copy(*ItemData, ItemCount, onlyKey);
    // The constructor does not know the lock, so it is carried over by hand.
    copy.ItemIsLock = ItemIsLock;
    return copy;
}

void BagItemAttr::CheckPointShow(const game::ItemData& itemData) {
    Marks& marks = PointShow ? *PointShow : PointShow.emplace();
    const EquipConfig& row = CsvDataMgr::EquipTable.Require(itemData.ItemId);
    if (row.type < GlobalConfig::WeaponType || row.id >= GlobalConfig::SpRing0Attr) return;

    std::map<AttributeCode, int> base;
    for (const ItemAttribute& attribute : row.attr) {
        if (attribute.wellFormed) {
            base[attribute.code] = attribute.value;
        } else {
            spdlog::warn("装备属性格式错误");
        }
    }
    // A code missing from the row reads as 0 through the map, so any luck above 0 then earns the
    // mark. With a base of 2, luck 3 earns it and luck 2 does not.
    marks[0] |= itemData.ItemLuck > base[AttributeCode::Luck];
    marks[1] |= itemData.ItemAttackSpeed > static_cast<float>(base[AttributeCode::AttackSpeed]);
    marks[2] |= itemData.ItemAccurate > base[AttributeCode::Accurate];
    marks[3] |= itemData.ItemAgility > base[AttributeCode::Agility];
}

void BagItemAttr::clear() {
    *this = {};
    PointShow.emplace();
}

// Asking for 5 from a slot of 3 returns 3 and clears the slot.
int BagItemAttr::Take(int count) {
    const int taken = std::min(count, ItemCount);
    ItemCount -= taken;
    if (ItemCount <= 0) clear();
    return taken;
}

void BagItemAttr::SetItemData(const game::ItemData& itemData, int count) {
    *this = BagItemAttr(itemData, count);
}

}  // namespace game
