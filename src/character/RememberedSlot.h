// A slot that a dialog or a page will act on later. Potions and loot change the bag in the meantime, so it
// also remembers which stack was there: every stack has an item record of its own.
#pragma once

#include "character/SaveData.h"

namespace game {

class RememberedSlot {
public:
    RememberedSlot() = default;
    RememberedSlot(const ItemSlots& slots, int index) : index(index), item(slots.at(index).ItemData) {}

    // -1 when none was chosen.
    int Index() const { return index; }
    // How many pieces the stack has now; 0 once it has left the slot.
    int CountIn(const ItemSlots& slots) const {
        return item && slots[index].ItemData == item ? slots[index].ItemCount : 0;
    }

private:
    int index = -1;
    std::shared_ptr<const ItemData> item;
};

}  // namespace game
