/*
 * Shows the store's offers for one tab and carries out purchases. InitStore returns the old rows
 * to the pool and requests a new one for each offer. BuyItem works out how many units the player
 * can pay for and then splits: gold and item prices are charged after the goods are in the bag,
 * while yuan bao is charged by the server first, with bag room held until it answers. Both ways
 * save the game once the goods and the payment are settled.
 */
#include "character/StoreManager.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <climits>

#include "character/BagItemManager.h"
#include "character/CurrencyManager.h"
#include "character/LootpropGenerate.h"
#include "character/PlayerDataManager.h"
#include "character/StoreItem.h"
#include "character/StoreRules.h"
#include "character/StoreUI.h"
#include "config/CsvDataMgr.h"
#include "core/PoolManager.h"
#include "online/GameSaveManager.h"
#include "screens/MessageManager.h"

namespace game {

namespace {

// A stack of `pieces` of the offer's item; the count stops at the largest int.
BagItemAttr Goods(const StoreOffer& offer, std::int64_t units) {
    // Multiplied in 64 bits so that the clamp sees the true product: 10 pieces times 3 units is
    // 30.
    const std::int64_t pieces = std::clamp<std::int64_t>(std::int64_t{offer.quantity} * units, 0, INT_MAX);
    return {LootpropGenerate::GenerateDefault(offer.itemId), static_cast<int>(pieces)};
}

}  // namespace

void StoreManager::Awake() {
    BaseSingleton::Awake();
    // Only the instance that became the singleton loads the table.
    if (&Instance() != this) return;
    std::vector<const StoreConfig*> rows;
    CsvDataMgr::StoreTable.GetStoreConfigItems(rows);
    for (const StoreConfig* row : rows) storeItems.push_back(*row);
}

void StoreManager::InitStore(int type) {
    PushStoreObj();
    for (const StoreConfig& row : storeItems) {
        if (row.Type != type) continue;
        for (const StoreOffer& offer : row.Offers()) GetStoreObj(offer);
    }
}

void StoreManager::PushStoreObj() {
    rowRequests.EndUse();
    // The member is emptied before the loop, which then walks a list of its own.
    for (const auto& row : std::exchange(tempStoreList, {})) {
        if (row) PoolManager::PushObj(GlobalConfig::PREFAB_STORE_ITEM, row->GetObject());
    }
}

void StoreManager::GetStoreObj(const StoreOffer& offer) {
    // The offer is captured by value, because the callback may run after the caller's loop has
    // ended.
    PoolManager::GetObj(rowRequests, GlobalConfig::PREFAB_STORE_ITEM, [this, offer](Object* object) {
        if (!object) return;
        // The page may be gone by the time the object arrives; it then goes back to the pool and
        // is not listed.
        if (!storeUI) return PoolManager::PushObj(GlobalConfig::PREFAB_STORE_ITEM, *object);
        storeUI->PlaceRow(*object);
        auto& row = object->Require<StoreItem>();
        row.Init(offer);
        // Only listed rows are returned by PushStoreObj, so a row that is shown must be entered
        // here.
        tempStoreList.emplace_back(&row);
    });
}

std::int64_t StoreManager::Held(const StoreOffer& offer) const {
    if (offer.priceType == StoreRules::YUAN_BAO) return CurrencyManager::LocalYuanBaoCount;
    if (offer.priceType == StoreRules::GOLD) return PlayerDataManager::Instance().playerData->Money;
    return BagItemManager::Instance().GetItemCountInBag(offer.priceType);
}

void StoreManager::BuyItem(const StoreOffer& offer, int buyCount) {
    if (buyCount <= 0) return;
    const bool enough = Held(offer) >= StoreRules::TotalPrice(offer, buyCount);
    if (!enough) MessageManager::DialogMessage(StoreRules::ShortText(offer.priceType));
    // Too small a balance does not end the purchase: after the message it goes on with as many
    // units as can be paid for, and stops only if that is none.
    const std::int64_t units = enough ? buyCount : StoreRules::Affordable(Held(offer), offer);
    if (units <= 0) return;

    if (offer.priceType == StoreRules::YUAN_BAO) return BuyWithYuanBao(offer, units);
    // The intake's pop-up says "购买成功" when anything was placed, and "购买失败" when nothing was.
    const int placed = BagItemManager::Instance().PushStoreItemsToBag(Goods(offer, units));
    // Nothing was placed, so there is nothing to charge or save.
    if (placed <= 0) return;
    // The charge is based on the pieces that were placed, which may be fewer than were asked for
    // when the bag is nearly full.
    ReducePrice(offer, placed);
    // After the charge, so that the file holds both the goods and what they cost.
    GameSaveManager::Instance().NormalSave();
}

void StoreManager::ReducePrice(const StoreOffer& offer, int saveCount) {
    const std::int64_t cost = StoreRules::Charge(offer, saveCount);
    if (cost <= 0) return;
    if (offer.priceType == StoreRules::GOLD) {
        // Yuan bao takes neither branch, as it is paid through the server.
        PlayerDataManager::Instance().ReduceMoney(cost);
    } else if (offer.priceType != StoreRules::YUAN_BAO) {
        BagItemManager::Instance().ConsumeBagItemByID(offer.priceType, static_cast<int>(cost));
    }
}

void StoreManager::BuyWithYuanBao(const StoreOffer& offer, std::int64_t units) {
    // The flag allows one request at a time. It is set only after the room check has passed, and
    // both answers clear it.
    if (charging) return spdlog::info("A premium purchase is still waiting for the server");
    auto& bag = BagItemManager::Instance();
    const BagItemAttr goods = Goods(offer, units);
    // Room is held before the request, so that loot picked up during the wait does not take the
    // place of paid goods. The price then covers only what fits.
    const int fit = bag.HoldRoom(goods);
    if (fit <= 0) {
        BagItemManager::TellNoRoomToBuy(CsvDataMgr::EquipTable.Require(offer.itemId).name, goods.ItemCount);
        return;
    }
    const std::int64_t cost = StoreRules::Charge(offer, fit);
    charging = true;
    CurrencyManager::ConsumeYuanBao(
        *this, static_cast<int>(std::min<std::int64_t>(cost, INT_MAX)),
        [this, offer] { YuanBaoCharged(offer); }, [this](ServerFailure why) { YuanBaoRefused(why); });
}

void StoreManager::YuanBaoCharged(const StoreOffer& offer) {
    charging = false;
    // The goods enter the bag only now, into the room held by BuyWithYuanBao.
    const int placed = BagItemManager::Instance().FillHeldRoom();
    BagItemManager::TellBought(CsvDataMgr::EquipTable.Require(offer.itemId).name, placed);
    GameSaveManager::Instance().NormalSave();
}

void StoreManager::YuanBaoRefused(ServerFailure why) {
    charging = false;
    // Without this the room would stay held for goods that are not coming.
    BagItemManager::Instance().ReleaseHeldRoom();
    MessageManager::DialogMessage("购买失败");
    // The server may have taken the currency without saying so; its balance tells.
    if (why == ServerFailure::NoAnswer) CurrencyManager::GetYuanBaoCount();
}

}  // namespace game
