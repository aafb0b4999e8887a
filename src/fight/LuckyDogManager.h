// The fight assistant: when potions are drunk, and what fights and idling leave lying. The settings are the
// save's own record; the thresholds and potion ids follow it from play start.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "character/LuckyDogData.h"
#include "config/GlobalConfig.h"
#include "core/BaseSingleton.h"

namespace game {

class LuckyDog;
class Pickup;
struct PickupConfig;

class LuckyDogManager : public BaseSingleton<LuckyDogManager> {
public:
    // Two rules: [r][0] the fraction below which rule r drinks, [r][1] the potion's item id.
    using Rules = std::array<std::array<float, 2>, 2>;

    // One of the four rules as the page offers it: for life or mana, rule 0 or 1, and its potions.
    struct DrinkSlot {
        bool mana;
        int rule;
        std::span<const char* const> potionNames;
        std::span<const int> potionIds;
    };
    // In the order of the page's rows.
    static constexpr std::array<DrinkSlot, 4> DRINK_SLOTS{{
        {false, 0, GlobalConfig::AUTO_DRINK_VALUE_HP1, GlobalConfig::AUTO_DRINK_VALUE_HPID1},
        {true, 0, GlobalConfig::AUTO_DRINK_VALUE_MP1, GlobalConfig::AUTO_DRINK_VALUE_MPID1},
        {false, 1, GlobalConfig::AUTO_DRINK_VALUE_HPMP2, GlobalConfig::AUTO_DRINK_VALUE_HPMPID2},
        {true, 1, GlobalConfig::AUTO_DRINK_VALUE_HPMP2, GlobalConfig::AUTO_DRINK_VALUE_HPMPID2},
    }};
    // The kinds of the pickup table, which are the page's categories.
    enum PickupKind { ITEMS = 1, EQUIP = 2, ARMOR = 3, ORNAMENT = 4 };

    // Binds the save's record, takes the saved potion choices into the rules and loads the pickup rows; once
    // at play start.
    void InitLuckyDogData();

    bool GetIsAutoMedicine() const { return luckyDogData->isAutoDrink; }
    const std::vector<int>& GetOnlineFilter() const { return luckyDogData->onlineFilter; }
    const std::vector<int>& GetOfflineFilter() const { return luckyDogData->offlineFilter; }
    int GetLuckyNecklaceFilter() const { return luckyDogData->luckyNecklaceFilter; }
    const Rules& GetAutoHPRecoverList() const { return HPList; }
    const Rules& GetAutoMPRecoverList() const { return MPList; }
    // Empty for an id that the pickup table lacks.
    std::string GetPickupName(int id) const;
    // True when fights (or idling) pick the item up.
    bool CheckOnline(int id) const;
    bool CheckOffline(int id) const;
    // Off puts the id on the list, on takes it off.
    void SetOnlineFilter(int id, bool ison);
    void SetOfflineFilter(int id, bool ison);

    // A choice on the page: it is saved, and the rule follows it at once. An index out of the options
    // leaves the rule as it is.
    void SetChance(const DrinkSlot& slot, int option);
    void SetPotion(const DrinkSlot& slot, int option);

    // The page's rows of one kind, in table order.
    void InitItems() { ShowKind(ITEMS); }
    void InitEquip() { ShowKind(EQUIP); }
    void InitArmor() { ShowKind(ARMOR); }
    void InitOrnament() { ShowKind(ORNAMENT); }
    // Parks the rows shown, and drops those still on their way.
    void PushPickup();
    void GetPickup(std::string name, int id, bool isOnline, bool isOffline);

    Ref<LuckyDog> luckyDog;
    std::shared_ptr<LuckyDogData> luckyDogData = std::make_shared<LuckyDogData>();
    std::vector<const PickupConfig*> pickupItems;
    std::vector<Ref<Pickup>> tempPickupList;
    Rules HPList = {{{0.1f, 10}, {0.1f, 30}}};
    Rules MPList = {{{0.1f, 20}, {0.1f, 30}}};

private:
    void ShowKind(int kind);
    LuckyDogData::DrinkRules& Saved(const DrinkSlot& slot) const {
        return slot.mana ? luckyDogData->MPSaveList : luckyDogData->HPSaveList;
    }
    Rules& Running(const DrinkSlot& slot) { return slot.mana ? MPList : HPList; }

    Owner rowRequests;
};

}  // namespace game
