/*
 * Holds the assistant's settings in two forms: option indexes in the save's record, and the
 * running rules with the fractions and item ids they stand for. InitLuckyDogData derives the
 * second from the first, and SetChance and SetPotion then change both together. The pickup rows on
 * the page are pooled objects that ShowKind requests and PushPickup takes back.
 */
#include "fight/LuckyDogManager.h"

#include <algorithm>

#include "character/SaveDataManager.h"
#include "config/CsvDataMgr.h"
#include "core/PoolManager.h"
#include "fight/LuckyDog.h"
#include "fight/Pickup.h"

namespace game {

namespace {

bool Contains(const std::vector<int>& list, int id) {
    return std::ranges::find(list, id) != list.end();
}

// The list holds what is refused, so "on" means absent. Adding checks first, which keeps each id
// in it once.
void SetFilter(std::vector<int>& list, int id, bool ison) {
    if (!ison && !Contains(list, id)) list.push_back(id);
    if (ison) std::erase(list, id);
}

bool IsOption(int option, std::size_t options) {
    return option >= 0 && static_cast<std::size_t>(option) < options;
}

}  // namespace

void LuckyDogManager::InitLuckyDogData() {
    // Bound before the loop, which would otherwise read the default record.
    luckyDogData = SaveDataManager::Share(&SaveData::luckyDogData);
    // The saved choices hold from the start, whether or not the page is ever opened.
    for (const DrinkSlot& slot : DRINK_SLOTS) {
        // Passing the saved index back through the setter works out the running value. An index
        // outside the options is turned away, and the rule keeps its default, such as 0.1.
        SetChance(slot, Saved(slot)[slot.rule][0]);
        SetPotion(slot, Saved(slot)[slot.rule][1]);
    }
    pickupItems.clear();
    CsvDataMgr::PickupTable.GetPickupConfigItems(pickupItems);
}

std::string LuckyDogManager::GetPickupName(int id) const {
    const PickupConfig* row = CsvDataMgr::PickupTable.GetPickupConfig(id);
    return row ? row->name : std::string();
}

bool LuckyDogManager::CheckOnline(int id) const {
    return !Contains(luckyDogData->onlineFilter, id);
}

bool LuckyDogManager::CheckOffline(int id) const {
    return !Contains(luckyDogData->offlineFilter, id);
}

void LuckyDogManager::SetOnlineFilter(int id, bool ison) {
    SetFilter(luckyDogData->onlineFilter, id, ison);
}

void LuckyDogManager::SetOfflineFilter(int id, bool ison) {
    SetFilter(luckyDogData->offlineFilter, id, ison);
}

void LuckyDogManager::SetChance(const DrinkSlot& slot, int option) {
    if (!IsOption(option, GlobalConfig::AUTO_DRINK_CHANCE.size())) return;
    Saved(slot)[slot.rule][0] = option;
    Running(slot)[slot.rule][0] = LuckyDog::TransPercentToFloat(GlobalConfig::AUTO_DRINK_CHANCE[option]);
}

void LuckyDogManager::SetPotion(const DrinkSlot& slot, int option) {
    if (!IsOption(option, slot.potionIds.size())) return;
    Saved(slot)[slot.rule][1] = option;
    // Ids share a float array with the fractions; a float holds whole numbers exactly up to
    // 16777216.
    Running(slot)[slot.rule][1] = static_cast<float>(slot.potionIds[option]);
}

void LuckyDogManager::PushPickup() {
    // Ended first, so that late rows of the former kind can't land among the new ones.
    rowRequests.EndUse();
    // The list is emptied before the rows are parked, so it never refers to a parked row.
    for (const Ref<Pickup>& row : std::exchange(tempPickupList, {})) {
        if (row) PoolManager::PushObj(GlobalConfig::PREFAB_PICKUP, row->GetObject());
    }
}

void LuckyDogManager::ShowKind(int kind) {
    PushPickup();
    for (const PickupConfig* row : pickupItems) {
        if (row->kind == kind)
            GetPickup(row->name, row->itemId, CheckOnline(row->itemId), CheckOffline(row->itemId));
    }
}

void LuckyDogManager::GetPickup(std::string name, int id, bool isOnline, bool isOffline) {
    PoolManager::GetObj(rowRequests, GlobalConfig::PREFAB_PICKUP,
                        [this, name = std::move(name), id, isOnline, isOffline](Object* object) {
                            if (!object) return;
                            // The page may have gone while the row was on its way; the row then
                            // returns to the pool.
                            if (!luckyDog) return PoolManager::PushObj(GlobalConfig::PREFAB_PICKUP, *object);
                            luckyDog->PlaceRow(*object);
                            auto& row = object->Require<Pickup>();
                            row.Init(name, id, isOnline, isOffline);
                            tempPickupList.emplace_back(&row);
                        });
}

}  // namespace game
