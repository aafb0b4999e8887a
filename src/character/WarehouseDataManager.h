// The warehouse, where things weigh nothing. All operations are on the current page, and move no more pieces
// than the slot has.
#pragma once

#include <map>
#include <memory>

#include "character/SaveData.h"
#include "character/SlotViews.h"
#include "core/BaseSingleton.h"

namespace game {

class WarehouseDataManager : public BaseSingleton<WarehouseDataManager> {
public:
    void InitWarehouseData();

    ItemSlots& GetCurWare() const { return warehouses->at(warehousePage); }
    BagItemAttr& GetCurBagByIndex(int index) const { return GetCurWare().at(index); }

    // Each deposit takes a slot of its own. False when there is none.
    bool AddBagItemToWare(int bagIndex, int count);
    // Always false: the slots and the log tell what came of it.
    bool AddWareItemToBag(int wareIndex, int count);
    void SortAllItems();

    // These redraw the screen's bag side, its warehouse side, and one slot of that.
    void UpdateBagItem();
    void UpdateWareItem();
    void UpdateWareItemByIndex(int index);

    std::shared_ptr<std::map<int, ItemSlots>> warehouses;
    int warehousePage = 0;
    SlotViews wareBagItems{GlobalConfig::WAREHOUSE_BAG_ITEM_TYPE};
    SlotViews wareItems{GlobalConfig::WAREHOUSE_ITEM_TYPE};
};

}  // namespace game
