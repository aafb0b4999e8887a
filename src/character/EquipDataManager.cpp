/*
 * Moves equipment between the bag and the worn slots, and answers questions about what is worn.
 * AddEquipment checks the conditions, empties the target slot through UnequipItem and then moves
 * the item over. Each change is followed by a new carry limit, new totals and a redraw of the bag,
 * because all three can depend on what is worn.
 */
#include "character/EquipDataManager.h"

#include "character/BagItemManager.h"
#include "character/PlayerDataManager.h"
#include "character/SaveDataManager.h"
#include "character/UserAttriManager.h"
#include "config/CsvDataMgr.h"
#include "screens/MessageManager.h"

namespace game {

namespace {

// The refusal is the start of a message; CheckEnableWear adds the item's name to it.
struct Verdict {
    bool met;
    const char* refusal;
};

// Nothing for a condition that does not concern wearing.
std::optional<Verdict> Judge(const Condition& condition) {
    // Level and sex come from the player's record, but attack and magic from the totals that
    // UserAttriManager works out.
    const PlayerData& player = *PlayerDataManager::Instance().playerData;
    const UserAttri& totals = UserAttriManager::Instance().userAttri;
    const int need = condition.value;
    if (condition.code == ConditionCode::Level) return {{player.Level >= need, "等级不足，无法穿戴装备："}};
    if (condition.code == ConditionCode::Sex) return {{player.Sex == need, "性别不符，无法穿戴装备："}};
    if (condition.attribute == AttributeCode::MaxATK)
        return {{totals.MaxATK >= need, "攻击力不足，无法穿戴装备："}};
    if (condition.attribute == AttributeCode::MaxMagic)
        return {{totals.MaxMagic >= need, "魔法力不足，无法穿戴装备："}};
    return std::nullopt;
}

// maxWeight is a stored result, so this must run again after each change to the worn slots.
void RefreshCarryLimit() {
    auto& player = PlayerDataManager::Instance();
    player.maxWeight = player.ComputeMaxWeight();
}

}  // namespace

void EquipDataManager::InitEquipData() {
    playerEquip = SaveDataManager::Share(&SaveData::playerEquip);
    RefreshCarryLimit();
}

// Null when no slot suits the type and id, or when the slot has never been filled. A record that
// was cleared is still returned, so callers must also ask IsNotEmpty.
PlayerEquipAttr* EquipDataManager::GetEuipAttrByTypeAndId(int equipType, int id) const {
    const auto member = SlotFor(equipType, id);
    if (!member) return nullptr;
    PlayerEquip::Slot& slot = *playerEquip.*member;
    return slot ? &*slot : nullptr;
}

// Returns the worn item itself and not a copy: a write through it changes what is worn. Do not
// keep the pointer past a change of that slot.
ItemData* EquipDataManager::GetWorn(int equipType, int id) const {
    const PlayerEquipAttr* record = GetEuipAttrByTypeAndId(equipType, id);
    return record && record->IsNotEmpty() ? record->ItemData.get() : nullptr;
}

bool EquipDataManager::CheckEnableWear(const EquipConfig& equipConfig) const {
    for (const Condition& condition : equipConfig.condition) {
        const auto verdict = Judge(condition);
        // The first condition that Judge has an answer for decides alone, and later ones are not
        // looked at. With none, the item can be worn.
        if (!verdict) continue;
        if (!verdict->met) MessageManager::Announce(verdict->refusal + equipConfig.name);
        return verdict->met;
    }
    return true;
}

bool EquipDataManager::AddEquipment(int index) {
    auto& bag = BagItemManager::Instance();
    BagItemAttr& source = bag.GetBagItemAttrByIndex(index);
    if (source.IsEmpty()) return false;
    const EquipConfig& row = CsvDataMgr::EquipTable.Require(source.ItemId);
    if (!CheckEnableWear(row)) return false;

    const auto member = SlotFor(row.type, row.id);
    // The old item goes into the bag while the new one still fills its slot, so a swap needs room
    // for the old one besides. If that fails, both stay where they are. A slot that is empty or
    // was never filled counts as free.
    if (!member || !UnequipItem(GetEuipAttrByTypeAndId(row.type, row.id))) {
        MessageManager::Announce("背包空间或负重不足，装备失败");
        return false;
    }
    (*playerEquip.*member).emplace(source);
    // Cleared only after the worn record has been built from it; the other way round the item
    // would be lost.
    source.clear();
    RefreshCarryLimit();
    bag.UpdateBagItem();
    UserAttriManager::Instance().InitAttr();
    return true;
}

bool EquipDataManager::UnequipItem(PlayerEquipAttr* equipAttr) {
    if (!equipAttr || !equipAttr->IsNotEmpty()) return true;
    auto& bag = BagItemManager::Instance();
    // The record is cleared only once the bag has taken the item, so a full bag leaves it worn.
    if (!bag.AddEquipmentToBag(equipAttr)) return false;
    equipAttr->Clear();
    UserAttriManager::Instance().InitAttr();
    RefreshCarryLimit();
    bag.UpdateBagItem();
    return true;
}

// Adds up one field, chosen by its name, over the items that Sum visits. `found` starts at 0 for
// each item, so a name that matches no field adds nothing.
int EquipDataManager::GetPlayerEquip1(std::string_view propertyName) const {
    return Sum([&](const ItemData& item) {
        double found = 0;
        auto match = [&](std::string_view name, double value) {
            if (name == propertyName) found = value;
        };
        ItemData::Fields(item, match);
        return found;
    });
}

}  // namespace game
