// The bag: 80 slots and a carry limit. Every change to it goes through here. An intake never fails; what does
// not fit stays in the caller's record.
//
// BagItemManager.cpp has storage and intake, BagItemHold.cpp the room set aside for goods that are paid
// for but not handed over yet, BagItemUse.cpp what leaves the bag, and BagItemTexts.cpp the descriptions of
// items.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "character/ItemType.h"
#include "character/SaveData.h"
#include "character/SlotViews.h"
#include "core/BaseSingleton.h"
#include "core/EventArgs.h"

namespace game {

class BagUI;

class BagItemManager : public BaseSingleton<BagItemManager> {
public:
    void Start() override { ListenLoot(); }
    void Init();

    int GetRemainGrids() const;
    int GetRemainBagWeight();
    // How many of the stack's pieces stay within the carry limit.
    int CheckWeightEnable(const BagItemAttr& biAttr) const;
    static bool CheckIsEquipment(const BagItemAttr& bagItemAttr);
    BagItemAttr& GetBagItemAttrByIndex(int index) const { return bagItemAttrs->at(index); }
    // The first slot that holds it, or null.
    BagItemAttr* GetBagItemAttrByID(int id) const;
    // The indexes of the slots whose id is at least idMin and below idMax.
    std::vector<int> GetBagItemAttrsByID(int idMin, int idMax) const;
    int GetItemCountInBag(int id) const;

    // These redraw the slots that are on the screen, and bring curWeight up to date.
    void UpdateBagItem();
    void UpdateBagItemByIndex(int index);
    int UpdateBagWeight();

    // Fills empty slots and short stacks in slot order. Leaves in biAttr what did not fit, or clears it.
    // `partType` says which view of the bag to redraw.
    BagItemAttr& AddItemToBag(BagItemAttr& biAttr, int partType);
    // Takes a worn item back. False when there is no room.
    bool AddEquipmentToBag(const PlayerEquipAttr* pAttr);
    // Loot: what does not fit is lost, and the log says so.
    void PushItemsToBag(BagItemAttr bagItemAttr);
    // A purchase, with its pop-up and log line. Returns the number of pieces placed. The buyer saves once
    // the goods are paid for.
    int PushStoreItemsToBag(BagItemAttr bagItemAttr);
    // What a purchase tells the player, in a pop-up and a log line: the pieces of `name` bought, or that
    // none of the `offered` pieces had room.
    static void TellBought(std::string_view name, int pieces);
    static void TellNoRoomToBuy(std::string_view name, int offered);
    void DealLoots(const EventArgs& objs);

    void UseItem(int index);
    // Takes nothing unless there are that many.
    bool ConsumeBagItemByID(int id, int count);
    void DropItem(int index, int count);
    // Asks first, and then calls SellAll, which sells whatever is not locked.
    void SellAllItems();
    void SellAll();
    void SortAllItems();

    // Sets aside room for as many of the goods as fit now, and returns that number of pieces. Until the
    // room is filled or released no other intake uses it. There is room for one such purchase at a time:
    // 0 while another holds room.
    int HoldRoom(const BagItemAttr& goods);
    // Puts the goods into the room set aside, and returns the number of pieces placed.
    int FillHeldRoom();
    void ReleaseHeldRoom();
    bool HoldsRoom() const { return held.has_value(); }

    // The item that another is set beside, and the marks put after a value of the other's that is higher or
    // lower than the same value here; a range counts by the sum of its two ends.
    struct Rival {
        const ItemData& item;
        std::string_view higher;
        std::string_view lower;
    };

    // Attack and defence ranges, or what goods are for.
    static std::string DealItemAttrInfo(const ItemData& itemData, const Rival* rival = nullptr);
    // Luck and the like, in their colours.
    static std::string DealItemSPAttrInfo(const ItemData& itemData, const Rival* rival = nullptr);
    static std::string DealItemConditionInfo(int itemId);
    // The lines of equipment in those two, each followed by `end`.
    static std::string RangeLines(const ItemData& itemData, std::string_view end,
                                  const Rival* rival = nullptr);
    static std::string BonusLines(const ItemData& itemData, std::string_view end,
                                  const Rival* rival = nullptr);

    static ItemType GetItemType(int type);
    // The counts of the four life potions and the four mana potions.
    std::vector<int> CalculateMedicine() const;

    std::shared_ptr<ItemSlots> bagItemAttrs;
    int curWeight = 0;
    Ref<BagUI> bagUI;
    SlotViews bagItems{GlobalConfig::BAG_ITEM_TYPE};

private:
    // Where the pieces of a held purchase will go: a slot and a number of pieces, in slot order.
    struct HeldRoom {
        BagItemAttr goods;
        std::vector<std::pair<int, int>> places;
        std::int64_t weight = 0;
    };

    void ListenLoot();
    bool IsHeld(int index) const;
    // The carry limit less what the bag weighs and what is held for a purchase.
    std::int64_t FreeWeight() const;
    void Weigh();
    static bool IsEnableToPush(const BagItemAttr& slot, const BagItemAttr& biAttr, int stack);
    // Moves as much of biAttr into the slot as its stack size allows.
    void PushAttrByIndex(int index, int stack, BagItemAttr& biAttr);
    void UseSuperBlessOil();

    std::optional<HeldRoom> held;
};

}  // namespace game
