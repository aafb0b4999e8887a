/*
 * Fills one pooled list row from a bag slot and passes its click on to IntensifyManager, which
 * decides what the choice means. Init has to run each time a row is put to use: it stores the slot
 * index that ButtonClick hands over and redraws what the last use left. Highlight can then change
 * the mark alone.
 */
#include "character/IntensifyItem.h"

#include <fmt/core.h>

#include "character/BagItemManager.h"
#include "character/IntensifyManager.h"
#include "config/CsvDataMgr.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/ItemTile.h"

namespace game {

namespace {

// The value that counts for that kind of choice.
std::string NumberText(const ItemData& item, int selectType) {
    if (selectType == IntensifyManager::WEAPON) return fmt::format("强化+{}", item.IntensifyNumber);
    if (selectType == IntensifyManager::ORE) return fmt::format("纯度:{}", item.PurifyNumber);
    // Kinds 2, 3 and 4 are all necklaces, so whatever is neither weapon nor ore shows its luck.
    return fmt::format("幸运:{}", item.ItemLuck);
}

}  // namespace

void IntensifyItem::Declare(Fields& fields) {
    fields("intensifyIcon", intensifyIcon);
    fields("intensifyName", intensifyName);
    fields("intensifyNumber", intensifyNumber);
    fields("intensifyButton", intensifyButton);
    fields("intensifyInfo", intensifyInfo);
    fields("selectedObject", selectedObject);
}

void IntensifyItem::Init(const BagItemAttr& attr, int index, int selectType) {
    const EquipConfig& row = CsvDataMgr::EquipTable.Require(attr.ItemId);
    bagIndex = index;
    // A row from the pool may still carry the mark of its last use.
    Highlight(false);
    intensifyIcon->Show(row);
    intensifyName->SetText(row.name);
    intensifyNumber->SetText(NumberText(*attr.ItemData, selectType));
    intensifyInfo->SetText(GetDescInfo(*attr.ItemData, row));
    intensifyButton->onClick.SetListener(*this, [this] { ButtonClick(); });
}

void IntensifyItem::Highlight(bool chosen) {
    selectedObject->SetActive(chosen);
}

std::string IntensifyItem::GetDescInfo(const ItemData& itemData, const EquipConfig& equipConfig) {
    // Equipment lists the values of this very piece, as two pieces of one id can differ; anything
    // else has the table's text.
    if (!equipConfig.IsEquipment()) return equipConfig.desc;
    return BagItemManager::RangeLines(itemData, "  ") + BagItemManager::BonusLines(itemData, "  ");
}

void IntensifyItem::ButtonClick() const {
    IntensifyManager::Instance().ItemChoose(bagIndex);
}

}  // namespace game
