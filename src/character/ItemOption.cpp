/*
 * Keeps only an index and a kind of slot, and looks the slot up again whenever it draws or is
 * tapped. UpdateBagInfo therefore has to run before a tap can do anything. The arrow comes from
 * comparing two scores, that of the slot's item and that of what is worn in its place.
 */
#include "character/ItemOption.h"

#include "character/BagItemManager.h"
#include "character/EquipDataManager.h"
#include "character/WarehouseDataManager.h"
#include "config/CsvDataMgr.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/DialogManager.h"
#include "screens/ItemTile.h"

namespace game {

void ItemOption::Declare(Fields& fields) {
    fields("itemIcon", itemIcon);
    fields("itemLock", itemLock);
    fields("itemCount", itemCount);
    fields("itemName", itemName);
    fields("itemPoint", itemPoint);
    fields("iconObject", iconObject);
    fields("emptyObject", emptyObject);
    fields("arrowIcon", arrowIcon);
    fields("bagItemChosed", bagItemChosed);
    fields("clickButton", clickButton);
}

void ItemOption::Awake() {
    clickButton->onClick.SetListener(*this, [this] { ButtonClick(); });
}

void ItemOption::UpdateBagInfo(int index, int type) {
    // Both are stored before anything is drawn, since Slot and CheckArrow read them.
    itemIndex = index;
    itemType = type;
    const BagItemAttr& slot = Slot();
    bagItemChosed->SetActive(false);
    emptyObject->SetActive(slot.IsEmpty());
    iconObject->SetActive(slot.IsNotEmpty());
    if (slot.IsEmpty()) return;

    const EquipConfig& row = CsvDataMgr::EquipTable.Require(slot.ItemId);
    itemName->SetText(row.name);
    itemIcon->Show(row);
    itemCount->SetText(std::to_string(slot.ItemCount));
    // A piece of equipment needs that corner for the arrow.
    itemCount->GetObject().SetActive(slot.ItemCount > 1 || !row.IsEquipment());
    // The lock is shown for bag slots only, even if a stored item carries one.
    itemLock->SetActive(slot.ItemIsLock && type != GlobalConfig::WAREHOUSE_ITEM_TYPE);
    const BagItemAttr::Marks marks = slot.PointShow.value_or(BagItemAttr::Marks{});
    for (std::size_t i = 0; i < marks.size(); ++i) itemPoint.at(i)->SetActive(marks[i]);
    CheckArrow();
}

const BagItemAttr& ItemOption::Slot() const {
    // Every kind other than the warehouse reads the bag.
    return itemType == GlobalConfig::WAREHOUSE_ITEM_TYPE
               ? WarehouseDataManager::Instance().GetCurBagByIndex(itemIndex)
               : BagItemManager::Instance().GetBagItemAttrByIndex(itemIndex);
}

void ItemOption::CheckArrow() {
    const ItemData& item = *Slot().ItemData;
    // The type is tested first, so only equipment is compared with what is worn. Equal scores give
    // no arrow; with nothing worn the other side is -1, so even a piece that scores 0 gets one.
    arrowIcon->SetActive(CheckType(item.ItemId) && CalculateEquipNum(item) < CalculateBagItemNum(item));
}

void ItemOption::ButtonClick() {
    // The index is -1 until the first UpdateBagInfo, so it has to be tested before Slot uses it.
    if (itemIndex < 0 || Slot().IsEmpty()) return;
    DialogManager::Instance().ShowCompareDialog(itemIndex, itemType, bagItemChosed.Get());
    bagItemChosed->SetActive(true);
}

int ItemOption::CalculateBagItemNum(const ItemData& itemData) {
    // Maximum attack 10, maximum magic 5, luck 1 and agility 2 score 30 + 10 + 6 + 8 = 54.
    // Defence, health and the lower ends of attack and magic do not count.
    return 3 * itemData.ItemMaxATK + 2 * itemData.ItemMaxMagic + 6 * itemData.ItemLuck +
           4 * (itemData.ItemAgility + itemData.ItemAccurate);
}

int ItemOption::CalculateEquipNum(const ItemData& itemData) {
    const EquipConfig& row = CsvDataMgr::EquipTable.Require(itemData.ItemId);
    // The id goes along because special rings have a slot for each id; for other equipment the
    // type alone decides.
    const ItemData* worn = EquipDataManager::Instance().GetWorn(row.type, row.id);
    return worn ? CalculateBagItemNum(*worn) : -1;
}

bool ItemOption::CheckType(int itemId) {
    return CsvDataMgr::EquipTable.Require(itemId).type >= GlobalConfig::WeaponType;
}

}  // namespace game
