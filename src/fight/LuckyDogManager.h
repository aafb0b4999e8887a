// The fight assistant: when potions are drunk, and what fights and idling leave lying. The settings are the
// save's own record; the thresholds and potion ids follow it from play start.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "character/LuckyDogData.h"
#include "core/BaseSingleton.h"

namespace game {

class LuckyDog;
struct PickupConfig;

class LuckyDogManager : public BaseSingleton<LuckyDogManager> {
public:
    // Two rules: [r][0] the fraction below which rule r drinks, [r][1] the potion's item id.
    using Rules = std::array<std::array<float, 2>, 2>;

    // Binds the save's record and loads the pickup rows; once at play start.
    void InitLuckyDogData();

    bool GetIsAutoMedicine() const { return luckyDogData->isAutoDrink; }
    const std::vector<int>& GetOnlineFilter() const { return luckyDogData->onlineFilter; }
    const std::vector<int>& GetOfflineFilter() const { return luckyDogData->offlineFilter; }
    int GetLuckyNecklaceFilter() const { return luckyDogData->luckyNecklaceFilter; }
    const Rules& GetAutoHPRecoverList() const { return HPList; }
    const Rules& GetAutoMPRecoverList() const { return MPList; }
    // True when fights (or idling) pick the item up.
    bool CheckOnline(int id) const;
    bool CheckOffline(int id) const;
    // Off puts the id on the list, on takes it off.
    void SetOnlineFilter(int id, bool ison);
    void SetOfflineFilter(int id, bool ison);

    Ref<LuckyDog> luckyDog;
    std::shared_ptr<LuckyDogData> luckyDogData = std::make_shared<LuckyDogData>();
    std::vector<const PickupConfig*> pickupItems;
    Rules HPList = {{{0.1f, 10}, {0.1f, 30}}};
    Rules MPList = {{{0.1f, 20}, {0.1f, 30}}};
};

}  // namespace game
