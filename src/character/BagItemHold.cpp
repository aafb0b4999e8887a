/*
 * Reserves places and weight in the bag for goods that arrive later, one reservation at a time.
 * HoldRoom plans the places without touching the slots, and FillHeldRoom puts the goods there or
 * ReleaseHeldRoom gives the room up. Meanwhile the manager's intake passes over held places and
 * counts the held weight as used.
 */
#include <algorithm>

#include "character/BagItemManager.h"
#include "character/BagUI.h"
#include "config/CsvDataMgr.h"

namespace game {

int BagItemManager::HoldRoom(const BagItemAttr& goods) {
    if (held || goods.IsEmpty() || goods.ItemCount <= 0) return 0;
    const int stack = CsvDataMgr::EquipTable.Require(goods.ItemId).stack;
    Weigh();
    int left = CheckWeightEnable(goods);
    HeldRoom room{.goods = goods.Copy()};
    // The same order as an intake: empty slots and short stacks as they come.
    for (int index = 0; index < GlobalConfig::BAG_ITEM_COUNT && left > 0; ++index) {
        const BagItemAttr& slot = GetBagItemAttrByIndex(index);
        if (!IsEnableToPush(slot, goods, stack)) continue;
        // With stacks of 10, a slot holding 7 and then empty slots, 25 pieces are planned as 3,
        // 10, 10 and 2.
        const int pieces = std::min(left, slot.IsEmpty() ? stack : stack - slot.ItemCount);
        room.places.emplace_back(index, pieces);
        left -= pieces;
    }
    int pieces = 0;
    for (const auto& place : room.places) pieces += place.second;
    if (pieces == 0) return 0;
    room.goods.ItemCount = pieces;
    room.weight = std::int64_t{pieces} * goods.ItemWeight;
    held = std::move(room);
    return pieces;
}

int BagItemManager::FillHeldRoom() {
    if (!held) return 0;
    if (bagUI && !bagUI->IsExpanded()) bagUI->ShowDot();
    HeldRoom room = std::move(*held);
    // The hold ends before anything is placed; otherwise the fallback below would find its own
    // places barred and its weight already counted.
    held.reset();
    const int stack = CsvDataMgr::EquipTable.Require(room.goods.ItemId).stack;
    BagItemAttr& goods = room.goods;
    const int offered = goods.ItemCount;
    for (const auto& [index, pieces] : room.places) {
        BagItemAttr& slot = GetBagItemAttrByIndex(index);
        if (!IsEnableToPush(slot, goods, stack)) continue;
        // A plain copy is enough, as pushing into an empty slot makes a separate record. The push
        // lowers the portion's count, so the difference is what went in.
        BagItemAttr portion = goods;
        portion.ItemCount = std::min(pieces, goods.ItemCount);
        const int before = portion.ItemCount;
        PushAttrByIndex(index, stack, portion);
        goods.ItemCount -= before - portion.ItemCount;
    }
    // Only a change that nothing in play makes could have taken a held place; then the goods go wherever
    // there is room.
    if (goods.ItemCount > 0) AddItemToBag(goods, GlobalConfig::BAG_ITEM_TYPE);
    UpdateBagItem();
    return offered - (goods.IsEmpty() ? 0 : goods.ItemCount);
}

void BagItemManager::ReleaseHeldRoom() {
    held.reset();
}

bool BagItemManager::IsHeld(int index) const {
    return held && std::ranges::find(held->places, index, &std::pair<int, int>::first) != held->places.end();
}

}  // namespace game
