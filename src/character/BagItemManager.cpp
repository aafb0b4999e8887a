/*
 * Runs the player's bag: it takes in loot, purchases and taken-off equipment, weighs the load and
 * refreshes the views. Intake goes through AddItemToBag, which limits the pieces by weight,
 * spreads them over the slots and leaves the rest in the caller's stack; equipment instead takes
 * one empty slot directly. The slots come from the save data in Init, which must run first. The
 * load is a cached sum, so Weigh has to run before free weight is judged.
 */
#include "character/BagItemManager.h"

#include <fmt/core.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <climits>
#include <cstdint>

#include "character/BagUI.h"
#include "character/PlayerDataManager.h"
#include "character/SaveDataManager.h"
#include "character/WarehouseDataManager.h"
#include "config/CsvDataMgr.h"
#include "core/GlobalEvent.h"
#include "core/ParseTool.h"
#include "engine/base/Numbers.h"
#include "online/GameCenter.h"
#include "pets/PetAttriManager.h"
#include "pets/PetManager.h"
#include "screens/MessageManager.h"

namespace game {

namespace {

// The ids of the loot that takes no slot.
constexpr int GOLD = 1;
constexpr int PREMIUM = 2;
constexpr int EXPERIENCE = 3;
// The battle pet gets this fraction (one in so many) of experience loot.
constexpr int PET_SHARE = 10;

int CarryLimit() {
    return PlayerDataManager::Instance().GetCharactorMaxWeight();
}

}  // namespace

void BagItemManager::Init() {
    spdlog::debug("ItemManager Init");
    bagItemAttrs = SaveDataManager::Share(&SaveData::bagItemAttrs);
    // Room held in another record's bag means nothing in this one.
    held.reset();
    Weigh();
}

void BagItemManager::ListenLoot() {
    GlobalEvent::AddEvent(EventDefine::ENEMYLOOT, {*this, &BagItemManager::DealLoots});
}

// Counts every empty slot, held or not.
int BagItemManager::GetRemainGrids() const {
    return static_cast<int>(std::ranges::count_if(*bagItemAttrs, &BagItemAttr::IsEmpty));
}

int BagItemManager::GetRemainBagWeight() {
    Weigh();
    // The result is negative when the character is overloaded: a limit of 100 with a load of 120
    // gives -20.
    return static_cast<int>(std::clamp<std::int64_t>(FreeWeight(), INT_MIN, INT_MAX));
}

// Returns how many of the pieces can be carried. With room for 20 and a weight of 3 each, 10
// pieces come to 30, so 20 / 3 lets 6 through. Weightless goods never reach the division: they
// pass the first test, or the room is negative and the answer is 0. Uses the cached load, so call
// Weigh first.
int BagItemManager::CheckWeightEnable(const BagItemAttr& biAttr) const {
    const std::int64_t room = FreeWeight();
    if (std::int64_t{biAttr.ItemCount} * biAttr.ItemWeight <= room) return biAttr.ItemCount;
    return room <= 0 ? 0 : static_cast<int>(room / biAttr.ItemWeight);
}

std::int64_t BagItemManager::FreeWeight() const {
    return std::int64_t{CarryLimit()} - curWeight - (held ? held->weight : 0);
}

bool BagItemManager::CheckIsEquipment(const BagItemAttr& bagItemAttr) {
    return bagItemAttr.IsNotEmpty() && CsvDataMgr::EquipTable.Require(bagItemAttr.ItemId).IsEquipment();
}

// Finds the first slot with this id and points into the bag itself, so a later sort can put
// another item behind the pointer.
BagItemAttr* BagItemManager::GetBagItemAttrByID(int id) const {
    const auto found = std::ranges::find(*bagItemAttrs, id, &BagItemAttr::ItemId);
    return found == bagItemAttrs->end() ? nullptr : &*found;
}

// Gives slot indexes, not ids, and leaves idMax out: 100 and 103 find the ids 100 to 102.
std::vector<int> BagItemManager::GetBagItemAttrsByID(int idMin, int idMax) const {
    std::vector<int> indexes;
    for (int index = 0; index < GlobalConfig::BAG_ITEM_COUNT; ++index) {
        const int id = GetBagItemAttrByIndex(index).ItemId;
        if (id >= idMin && id < idMax) indexes.push_back(index);
    }
    return indexes;
}

int BagItemManager::GetItemCountInBag(int id) const {
    double count = 0;
    for (const BagItemAttr& slot : *bagItemAttrs) {
        if (slot.IsNotEmpty() && slot.ItemId == id) count += slot.ItemCount;
    }
    return engine::TruncateToInt(count);
}

void BagItemManager::Weigh() {
    double weight = 0;
    for (const BagItemAttr& slot : *bagItemAttrs) {
        if (slot.IsNotEmpty()) weight += static_cast<double>(slot.ItemCount) * slot.ItemWeight;
    }
    curWeight = engine::TruncateToInt(weight);
}

void BagItemManager::UpdateBagItem() {
    bagItems.Redraw();
    // Loot and potions change the bag while the warehouse is open, too.
    WarehouseDataManager::Instance().wareBagItems.Redraw();
    if (bagUI && std::ranges::all_of(*bagItemAttrs, &BagItemAttr::IsEmpty)) bagUI->HideDot();
    UpdateBagWeight();
}

void BagItemManager::UpdateBagItemByIndex(int index) {
    bagItems.Redraw(index);
    UpdateBagWeight();
}

int BagItemManager::UpdateBagWeight() {
    Weigh();
    if (bagUI) bagUI->UpdateWeight(curWeight, CarryLimit());
    return curWeight;
}

// Places what fits and leaves the remainder in biAttr, which is also the result; a stack that went
// in whole comes back cleared. The goods go into this bag whatever partType says, as it only
// chooses which manager refreshes afterwards.
BagItemAttr& BagItemManager::AddItemToBag(BagItemAttr& biAttr, int partType) {
    if (bagUI && !bagUI->IsExpanded()) bagUI->ShowDot();
    if (biAttr.IsNotEmpty()) {
        const int stack = CsvDataMgr::EquipTable.Require(biAttr.ItemId).stack;
        Weigh();
        // The pieces beyond the weight limit are set aside during the loop and added back after
        // it. Of 10 pieces with 6 bearable, 4 wait here; if the slots take only 5, the caller gets
        // 1 + 4 = 5 back.
        const int tooHeavy = biAttr.ItemCount - CheckWeightEnable(biAttr);
        biAttr.ItemCount -= tooHeavy;
        for (int index = 0; index < GlobalConfig::BAG_ITEM_COUNT && biAttr.ItemCount > 0; ++index) {
            if (!IsHeld(index) && IsEnableToPush(GetBagItemAttrByIndex(index), biAttr, stack))
                PushAttrByIndex(index, stack, biAttr);
        }
        biAttr.ItemCount += tooHeavy;
    }
    if (biAttr.ItemCount <= 0) biAttr.clear();

    if (partType == GlobalConfig::WAREHOUSE_BAG_ITEM_TYPE) {
        WarehouseDataManager::Instance().UpdateBagItem();
    } else {
        UpdateBagItem();
    }
    return biAttr;
}

bool BagItemManager::IsEnableToPush(const BagItemAttr& slot, const BagItemAttr& biAttr, int stack) {
    return slot.IsEmpty() || (slot.ItemId == biAttr.ItemId && slot.ItemCount < stack);
}

// Expects a slot that IsEnableToPush has accepted, since it does not compare ids itself. An empty
// slot first becomes a copy with a count of 0, so both cases share the sum below. With stacks of
// 10, a slot of 7 offered 5 takes 3 and leaves 2.
void BagItemManager::PushAttrByIndex(int index, int stack, BagItemAttr& biAttr) {
    BagItemAttr& slot = GetBagItemAttrByIndex(index);
    if (slot.IsEmpty()) {
        slot = biAttr.Copy();
        slot.ItemCount = 0;
    }
    const int moved = std::min(biAttr.ItemCount, stack - slot.ItemCount);
    slot.ItemCount += moved;
    biAttr.ItemCount -= moved;
}

// Puts one piece into an empty slot that is not held, or returns false and leaves the bag as it
// was. It never joins a stack, and the piece keeps its own key and gets its own copy of the
// record.
bool BagItemManager::AddEquipmentToBag(const PlayerEquipAttr* pAttr) {
    if (!pAttr || !pAttr->ItemData) return false;
    const EquipConfig& row = CsvDataMgr::EquipTable.Require(pAttr->ItemId);
    if (!row.IsEquipment() || row.weight > GetRemainBagWeight()) return false;
    int index = 0;
    while (index < GlobalConfig::BAG_ITEM_COUNT &&
           (IsHeld(index) || GetBagItemAttrByIndex(index).IsNotEmpty()))
        ++index;
    if (index == GlobalConfig::BAG_ITEM_COUNT) return false;
    GetBagItemAttrByIndex(index) = BagItemAttr(*pAttr->ItemData, 1, pAttr->onlykey);
    MessageManager::Add("已获得 " + row.name);
    UpdateBagItem();
    return true;
}

void BagItemManager::PushItemsToBag(BagItemAttr bagItemAttr) {
    // The name is fetched before the intake, which clears the stack, id included, when everything
    // fits.
    const std::string& name = CsvDataMgr::EquipTable.Require(bagItemAttr.ItemId).name;
    const int offered = bagItemAttr.ItemCount;
    const int left = AddItemToBag(bagItemAttr, GlobalConfig::BAG_ITEM_TYPE).ItemCount;
    if (left < offered) MessageManager::Add(fmt::format("已获得 {} * {}", name, offered - left));
    // The stack was passed by value, so what is left ends with this call. A partial intake gives
    // both messages.
    if (left > 0) MessageManager::Add(fmt::format("背包格子/负重已满，丢弃 {} * {}", name, left));
}

// Returns the number of pieces placed. A purchase that fits only in part counts as a success for
// that number: 3 of 5 placed tells the player of 3 and returns 3.
int BagItemManager::PushStoreItemsToBag(BagItemAttr bagItemAttr) {
    const std::string& name = CsvDataMgr::EquipTable.Require(bagItemAttr.ItemId).name;
    const int offered = bagItemAttr.ItemCount;
    const int placed = offered - AddItemToBag(bagItemAttr, GlobalConfig::BAG_ITEM_TYPE).ItemCount;
    if (placed <= 0) {
        TellNoRoomToBuy(name, offered);
        return 0;
    }
    TellBought(name, placed);
    return placed;
}

void BagItemManager::TellBought(std::string_view name, int pieces) {
    MessageManager::DialogMessage("购买成功");
    MessageManager::Add(fmt::format("已购买 {} * {}", name, pieces));
}

void BagItemManager::TellNoRoomToBuy(std::string_view name, int offered) {
    MessageManager::DialogMessage("购买失败");
    MessageManager::Add(fmt::format("背包格子/负重已满，购买 {} * {} 失败！", name, offered));
}

void BagItemManager::DealLoots(const EventArgs& objs) {
    for (const std::any& element : objs) {
        // The pointer form of any_cast gives null for an argument of another type instead of
        // throwing, so one odd element does not stop the rest of the loot.
        const auto* loot = std::any_cast<BagItemAttr>(&element);
        if (!loot || loot->IsEmpty()) {
            spdlog::debug("DealLoots BagItemAttr is null");
        } else if (loot->ItemId == GOLD) {
            PlayerDataManager::Instance().AddMoney(loot->ItemCount);
        } else if (loot->ItemId == EXPERIENCE) {
            PlayerDataManager::Instance().AddEXP(loot->ItemCount);
            // The battle pet's tenth, rounded up and before the blessing, while it fights beside the
            // character.
            PetManager& petManager = PetManager::Instance();
            if (petManager.BattlePetEarns()) {
                // Wide, as the gain of a long time away can reach the largest int.
                const auto share = (std::int64_t{loot->ItemCount} + PET_SHARE - 1) / PET_SHARE;
                PetAttriManager::AddEXP(*petManager.battledPetAttri, static_cast<int>(share));
            }
        } else if (loot->ItemId == PREMIUM) {
            GameCenter::AddGoldCoin(loot->ItemCount);
        } else {
            PushItemsToBag(*loot);
        }
    }
}

void BagItemManager::SortAllItems() {
    ParseTool::InsertionSortObjects(*bagItemAttrs);
    // Sorting moves stacks but leaves as much room as before; the held room follows it.
    if (held) {
        // HoldRoom refuses while a hold exists, so the goods are moved out and the old hold
        // dropped before new places are planned.
        BagItemAttr goods = std::move(held->goods);
        held.reset();
        HoldRoom(goods);
    }
    UpdateBagItem();
}

// Types 1 and 2 are fixed, and those outside the range from WeaponType to SpecialRingType are
// plain goods. Within it the offset from WeaponType is added to 武器, so the enumerators from 武器 on
// must keep the order of the type numbers.
ItemType BagItemManager::GetItemType(int type) {
    if (type == 1) return ItemType::货币;
    if (type == 2) return ItemType::药品;
    if (type < GlobalConfig::WeaponType || type > GlobalConfig::SpecialRingType) return ItemType::物品;
    return static_cast<ItemType>(static_cast<int>(ItemType::武器) + type - GlobalConfig::WeaponType);
}

// The health potions' counts come first, then the mana potions', in the order of the id lists. A
// kind that the bag lacks still adds a 0, so each position keeps its meaning.
std::vector<int> BagItemManager::CalculateMedicine() const {
    std::vector<int> counts;
    for (const auto& ids : {GlobalConfig::AUTO_DRINK_VALUE_HPID1, GlobalConfig::AUTO_DRINK_VALUE_MPID1}) {
        for (const int id : ids) counts.push_back(GetItemCountInBag(id));
    }
    return counts;
}

}  // namespace game
