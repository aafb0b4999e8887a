/*
 * Moves pieces between the bag and the current warehouse page, then redraws the slots concerned
 * and renews the bag's weight. A deposit goes into an empty slot, while a withdrawal leaves it to
 * the bag to decide how much it accepts.
 */
#include "character/WarehouseDataManager.h"

#include <fmt/core.h>

#include <algorithm>

#include "character/BagItemManager.h"
#include "character/SaveDataManager.h"
#include "config/CsvDataMgr.h"
#include "core/ParseTool.h"
#include "screens/MessageManager.h"

namespace game {

void WarehouseDataManager::InitWarehouseData() {
    // GetCurWare follows this pointer, so this has to run before any page is used.
    warehouses = SaveDataManager::Share(&SaveData::warehouses);
}

bool WarehouseDataManager::AddBagItemToWare(int bagIndex, int count) {
    BagItemAttr& source = BagItemManager::Instance().GetBagItemAttrByIndex(bagIndex);
    ItemSlots& page = GetCurWare();
    const auto target = std::ranges::find_if(page, &BagItemAttr::IsEmpty);
    // Checked before either slot changes, so a refused deposit leaves both as they were.
    if (source.IsEmpty() || count <= 0 || target == page.end()) return false;

    *target = source.Copy();
    // The copy still carries the source's full count, which is replaced here by the amount taken.
    target->ItemCount = source.Take(count);
    MessageManager::Add(fmt::format("已存入 {} * {}", CsvDataMgr::EquipTable.Require(target->ItemId).name,
                                    target->ItemCount));
    UpdateBagItem();
    UpdateWareItemByIndex(static_cast<int>(target - page.begin()));
    return true;
}

bool WarehouseDataManager::AddWareItemToBag(int wareIndex, int count) {
    BagItemAttr& source = GetCurBagByIndex(wareIndex);
    if (source.IsEmpty() || count <= 0) return false;

    const std::string& name = CsvDataMgr::EquipTable.Require(source.ItemId).name;
    BagItemAttr portion = source.Copy();
    const int offered = portion.ItemCount = std::min(count, source.ItemCount);
    // The bag hands back what did not fit. With 10 offered and 4 handed back, 6 have moved, and
    // only those 6 are taken from the slot below.
    const int moved =
        offered -
        BagItemManager::Instance().AddItemToBag(portion, GlobalConfig::WAREHOUSE_BAG_ITEM_TYPE).ItemCount;
    source.Take(moved);
    MessageManager::Add(moved > 0 ? fmt::format("已获得 {} * {}", name, moved) : "背包格子/负重已满");
    UpdateWareItemByIndex(wareIndex);
    return false;
}

void WarehouseDataManager::SortAllItems() {
    ParseTool::SortObject(GetCurWare());
    UpdateWareItem();
}

void WarehouseDataManager::UpdateBagItem() {
    wareBagItems.Redraw();
    BagItemManager::Instance().UpdateBagWeight();
}

void WarehouseDataManager::UpdateWareItem() {
    wareItems.Redraw();
    BagItemManager::Instance().UpdateBagWeight();
}

void WarehouseDataManager::UpdateWareItemByIndex(int index) {
    wareItems.Redraw(index);
    BagItemManager::Instance().UpdateBagWeight();
}

}  // namespace game
