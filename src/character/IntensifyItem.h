// One row of the strengthening page's list: a weapon, an ore or a necklace in the bag.
#pragma once

#include <string>

#include "core/EngineTypes.h"

namespace game {

class ItemTile;
struct BagItemAttr;
struct EquipConfig;
struct ItemData;

class IntensifyItem : public Component {
public:
    void Declare(Fields& fields) override;

    void Init(const BagItemAttr& attr, int index, int selectType);
    void Highlight(bool chosen);
    int BagIndex() const { return bagIndex; }

private:
    static std::string GetDescInfo(const ItemData& itemData, const EquipConfig& equipConfig);
    void ButtonClick() const;

    Ref<ItemTile> intensifyIcon;
    Ref<Text> intensifyName;
    Ref<Text> intensifyNumber;
    Ref<Button> intensifyButton;
    Ref<Text> intensifyInfo;
    Ref<Object> selectedObject;
    int bagIndex = -1;
};

}  // namespace game
