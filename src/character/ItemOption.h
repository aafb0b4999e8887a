// Draws one slot of the bag or the warehouse, and opens its item's dialog when tapped.
#pragma once

#include <vector>

#include "core/EngineTypes.h"

namespace game {

class ItemTile;
struct BagItemAttr;
struct ItemData;

class ItemOption : public Component {
public:
    void Declare(Fields& fields) override;
    void Awake() override;

    // `type` is one of GlobalConfig's three kinds of slot, and says whose slot `index` is.
    void UpdateBagInfo(int index, int type);

    // The score that decides whether one piece of equipment is better than another.
    static int CalculateBagItemNum(const ItemData& itemData);
    // The score of what is worn where this item would go, or -1.
    static int CalculateEquipNum(const ItemData& itemData);
    // Whether it is equipment.
    static bool CheckType(int itemId);

private:
    const BagItemAttr& Slot() const;
    void CheckArrow();
    void ButtonClick();

    Ref<ItemTile> itemIcon;
    Ref<Object> itemLock;
    Ref<Text> itemCount;
    Ref<Text> itemName;
    std::vector<Ref<Object>> itemPoint;
    Ref<Object> iconObject;
    Ref<Object> emptyObject;
    Ref<Object> arrowIcon;
    Ref<Object> bagItemChosed;
    Ref<Button> clickButton;
    int itemType = -1;
    int itemIndex = -1;
};

}  // namespace game
