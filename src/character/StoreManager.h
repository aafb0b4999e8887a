// The store: its four tabs, built from the store table, and the purchases made there.
//
// Goods paid with gold or with another item are placed first and then charged for what was placed. Goods
// paid with premium currency are charged first, since the server holds that balance: the room they need
// is held in the bag, and the goods go into it when the server confirms the charge. A refusal, or no
// answer, ends the purchase without goods. One such charge is under way at a time.
#pragma once

#include <vector>

#include "config/StoreTable.h"
#include "core/BaseSingleton.h"

namespace game {

class StoreItem;
class StoreUI;
enum class ServerFailure;

class StoreManager : public BaseSingleton<StoreManager> {
public:
    // The values of StoreConfig::Type.
    enum Tab { MEDICINE = 1, MONEY = 2, GOLD_COIN = 3, RARE = 4 };

    // Reads the store table once.
    void Awake() override;

    void InitMedicineStore() { InitStore(MEDICINE); }
    void InitMoneyStore() { InitStore(MONEY); }
    void InitGoldCoinStore() { InitStore(GOLD_COIN); }
    void InitRareStore() { InitStore(RARE); }
    // Parks the rows that are shown, and drops those that are still on their way.
    void PushStoreObj();
    void GetStoreObj(const StoreOffer& offer);

    // Buys `buyCount` units of the offer, or as many as the player can pay for.
    void BuyItem(const StoreOffer& offer, int buyCount);
    // Charges gold or items for `saveCount` pieces placed.
    void ReducePrice(const StoreOffer& offer, int saveCount);
    bool IsCharging() const { return charging; }

    Ref<StoreUI> storeUI;

private:
    void InitStore(int type);
    void BuyWithYuanBao(const StoreOffer& offer, std::int64_t units);
    void YuanBaoCharged(const StoreOffer& offer);
    void YuanBaoRefused(ServerFailure why);
    std::int64_t Held(const StoreOffer& offer) const;

    std::vector<StoreConfig> storeItems;
    std::vector<Ref<StoreItem>> tempStoreList;
    // Owns the requests for rows, so that a new tab drops those that the old one still waits for.
    Owner rowRequests;
    // A premium charge has been sent and not answered yet.
    bool charging = false;
};

}  // namespace game
