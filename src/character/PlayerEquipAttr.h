// One worn item. Taking it off empties this record, which stays in its slot.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "character/BagItemAttr.h"

namespace game {

struct PlayerEquipAttr {
    PlayerEquipAttr() = default;
    // Shares the slot's item record.
    explicit PlayerEquipAttr(const BagItemAttr& slot)
        : ItemId(slot.ItemId), onlykey(slot.onlyKey), ItemData(slot.ItemData) {}

    bool IsNotEmpty() const { return ItemId != 0 && ItemData != nullptr; }
    void Clear() { *this = {}; }

    int ItemId = 0;
    std::string onlykey;
    std::shared_ptr<game::ItemData> ItemData;

    static constexpr std::string_view TYPE_NAME = "PlayerEquipAttr";
    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& visit) {
        visit("ItemId", self.ItemId);
        visit("onlykey", self.onlykey);
        visit("ItemData", self.ItemData);
    }
};

}  // namespace game
