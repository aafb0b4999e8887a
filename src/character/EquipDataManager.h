// What the character wears: who may wear what, the way between bag and slot, and the sums over the slots.
// A refusal tells the player why, and moves nothing.
#pragma once

#include <memory>
#include <string_view>

#include "character/PlayerEquip.h"
#include "core/BaseSingleton.h"
#include "engine/base/Numbers.h"

namespace game {

struct EquipConfig;

class EquipDataManager : public BaseSingleton<EquipDataManager> {
public:
    void InitEquipData();

    // The slot that takes such an item: by its type, and for a special ring by its id. Null when none does.
    static PlayerEquip::Slot PlayerEquip::*SlotFor(int equipType, int id);
    // Both are null while nothing was ever worn there; afterwards the record may be an emptied one.
    PlayerEquipAttr* GetEuipAttrByTypeAndId(int equipType, int id) const;
    PlayerEquipAttr* GetPlayerEquipAttr(int equipType) const { return GetEuipAttrByTypeAndId(equipType, 0); }
    // The item in that slot now, or null.
    ItemData* GetWorn(int equipType, int id = 0) const;

    // The first condition that the game knows decides alone.
    bool CheckEnableWear(const EquipConfig& equipConfig) const;
    // Wears the item of a bag slot. What it replaces needs room in the bag first.
    bool AddEquipment(int index);
    // True also when there is nothing to take off. The caller reports a bag without room.
    bool UnequipItem(PlayerEquipAttr* equipAttr);

    template <class Value>
    int GetPlayerEquip(Value ItemData::*field) const {
        return Sum([&](const ItemData& item) { return item.*field; });
    }
    // By the field's name; 0 for an unknown one.
    int GetPlayerEquip1(std::string_view propertyName) const;
    int GetPlayerEquipMinAtk() const { return GetPlayerEquip(&ItemData::ItemMinATK); }

    std::shared_ptr<PlayerEquip> playerEquip;

private:
    template <class Read>
    int Sum(Read read) const {
        double sum = 0;
        for (const auto member : PlayerEquip::Slots()) {
            const PlayerEquip::Slot& slot = *playerEquip.*member;
            if (slot && slot->IsNotEmpty()) sum += engine::RoundToInt(read(*slot->ItemData));
        }
        return engine::TruncateToInt(sum);
    }
};

}  // namespace game
