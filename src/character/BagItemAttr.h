// One slot of the bag or the warehouse, or a stack on its way there.
// Saves hold these fields by name and in this order.
//
// A plain C++ copy or move only carries the slot about: it reads no table, and both slots then share
// one item record. Copy() makes a slot with a record of its own.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "character/ItemData.h"

namespace game {

struct BagItemAttr {
    // Whether luck, attack speed, accuracy and agility, in this order, are above the item's base.
    using Marks = std::array<bool, 4>;

    BagItemAttr() = default;
    // Both copy the record, and throw a TableError when the item has no row.
    BagItemAttr(const game::ItemData& itemData, int count);
    BagItemAttr(const game::ItemData& itemData, int count, std::string key);

    // Reads weight, price and marks afresh from the table. The copy of an empty slot is empty.
    BagItemAttr Copy() const;

    // Sets the marks that `itemData` earns and clears none. Special rings and goods earn none.
    void CheckPointShow(const game::ItemData& itemData);

    bool IsNotEmpty() const { return ItemId != 0 && ItemData != nullptr; }
    bool IsEmpty() const { return !IsNotEmpty(); }
    void clear();
    // Removes up to `count` pieces, and clears the slot with the last. Returns how many that was.
    int Take(int count);

    void SetItemData(const game::ItemData& itemData, int count);
    void SetItemData() { ItemId = -1; }

    int ItemId = 0;
    std::string onlyKey;                       // the id in decimal, or a generated piece's own key
    std::shared_ptr<game::ItemData> ItemData;  // null in an empty slot; a worn slot may share it
    int ItemCount = 0;
    int ItemWeight = 0;  // of one piece
    int ItemPrice = 0;   // of one piece
    bool ItemIsLock = false;
    std::optional<Marks> PointShow;  // absent in a slot that never held anything

    static constexpr std::string_view TYPE_NAME = "BagItemAttr";
    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& visit) {
        visit("ItemId", self.ItemId);
        visit("onlyKey", self.onlyKey);
        visit("ItemData", self.ItemData);
        visit("ItemCount", self.ItemCount);
        visit("ItemWeight", self.ItemWeight);
        visit("ItemPrice", self.ItemPrice);
        visit("ItemIsLock", self.ItemIsLock);
        visit("PointShow", self.PointShow);
    }
};

}  // namespace game
