/*
 * Runs strengthening over five remembered bag slots, one for each kind of choice. UpdateContent
 * turns to a kind, InitContent lists its candidates, ItemChoose stores one, and CheckAndIntensify
 * rolls and uses up the materials. The candidate lists are snapshots that only ResetPage discards,
 * so a slot is checked against the bag again before its item is read. The page is optional:
 * without one the state still changes, but nothing is drawn.
 */
#include "character/IntensifyManager.h"

#include <algorithm>
#include <cstdlib>

#include "character/BagItemManager.h"
#include "character/IntensifyItem.h"
#include "character/IntensifyRules.h"
#include "character/IntensifyUI.h"
#include "core/PoolManager.h"
#include "engine/base/Random.h"
#include "screens/MessageManager.h"

namespace game {

namespace {

// The ids of one type of equipment start at this many times the type.
constexpr int IDS_PER_TYPE = 1000;
constexpr int FIRST_WEAPON = static_cast<int>(BodyEquipType::Weapon) * IDS_PER_TYPE;
constexpr int FIRST_NECKLACE = static_cast<int>(BodyEquipType::Nacklace) * IDS_PER_TYPE;

int PiecesIn(const RememberedSlot& slot) {
    return slot.CountIn(*BagItemManager::Instance().bagItemAttrs);
}

// Null when nothing was chosen, or the stack has left its slot since.
ItemData* ItemIn(const RememberedSlot& slot) {
    // The count has to be tested before the bag is indexed, because a choice that was never made
    // has a negative index.
    return PiecesIn(slot) > 0 ? (*BagItemManager::Instance().bagItemAttrs)[slot.Index()].ItemData.get()
                              : nullptr;
}

// IntensifyRules takes its randomness as a function and expects the upper end to be left out: a
// roll from 1 to 100 yields 1 to 99.
int Roll(int lower, int upper) {
    return engine::Random::Range(lower, upper);
}

}  // namespace

// The order matters: InitContent lists the current kind, so selectType is set first, and the
// snapshots are dropped before it so that the bag is read afresh. With the choices emptied, the
// rate at the end is none.
void IntensifyManager::ResetPage() {
    selectType = WEAPON;
    choices = {};
    items = ores = necklaces = std::nullopt;
    if (intensifyUI) intensifyUI->Init();
    InitContent();
    UpdateSuccessRate();
}

void IntensifyManager::UpdateContent(int type) {
    // The three necklace kinds share one list, so min folds 2, 3 and 4 into 2. Going from 3 to 4
    // compares 2 with 2 and keeps the rows; going from 1 to 3 compares 1 with 2 and builds new
    // ones. This must be worked out before selectType is overwritten.
    const bool sameList = std::min(type, NECKLACE) == std::min(selectType, NECKLACE);
    selectType = type;
    if (intensifyUI) intensifyUI->MarkKind(type);
    if (!sameList && type >= NECKLACE) {
        std::fill(choices.begin() + NECKLACE, choices.end(), RememberedSlot());
        if (intensifyUI) intensifyUI->InitNeckLace();
    }
    if (!sameList) InitContent();
    UpdateSuccessRate();
}

void IntensifyManager::ItemChoose(int bagIndex) {
    const auto& candidates = IntiItem();
    const auto candidate = std::ranges::find(candidates, bagIndex, &RememberedSlot::Index);
    // The stack may have left its slot since the snapshot. ResetPage destroys the list behind
    // `candidates`, so neither it nor `candidate` may be used afterwards.
    if (candidate == candidates.end() || !ItemIn(*candidate)) {
        ResetPage();
        return ReportShortage();
    }
    // With a stack of two already serving kinds 2 and 3, choosing it for kind 4 counts 2 >= 2 and
    // is refused. Choosing it again for kind 3 leaves that kind out, counts 1, and passes.
    if (selectType >= NECKLACE && NecklacesFrom(bagIndex, selectType) >= PiecesIn(*candidate))
        return MessageManager::DialogMessage("项链数量不足！");
    choices.at(selectType) = *candidate;
    for (const auto& row : tempIntensifyList) {
        if (row) row->Highlight(IsChosen(row->BagIndex()));
    }
    if (intensifyUI) intensifyUI->UpdateIcon(selectType, bagIndex);
    UpdateSuccessRate();
}

// A choice never made is only reported and the others stay, while a choice whose stack is gone or
// too small resets the page. All refusals, the one at the highest level included, come before the
// roll and before anything is used up.
void IntensifyManager::CheckAndIntensify() {
    if (std::ranges::any_of(choices, [](const auto& slot) { return slot.Index() < 0; }))
        return ReportShortage();
    const auto rate = Rate();
    if (!rate || !ItemIn(choices[ORE])) {
        ResetPage();
        return ReportShortage();
    }
    // Rate gave a value, so the weapon is known to be in its slot.
    ItemData& weapon = *ItemIn(choices[WEAPON]);
    // The sign of the stored number is ignored: -3 counts as level 3, and a success stores 4.
    const int level = std::abs(weapon.IntensifyNumber);
    if (level >= IntensifyRules::MAX_LEVEL) return MessageManager::DialogMessage("已经强化到最大！");

    const bool success = IntensifyRules::Succeeds(*rate, Roll);
    if (success) {
        const int gain = IntensifyRules::Gain(level, ItemIn(choices[ORE])->PurifyNumber, Roll);
        weapon.IntensifyNumber = level + 1;
        weapon.ItemMaxATK += gain;
        weapon.ItemMinATK += gain;
        weapon.ItemMaxMagic += gain;
        weapon.ItemMinMagic += gain;
    }
    // Starting at ORE spares the weapon, also after a failure. The ore's purity has been read by
    // now, and the reset that follows is needed because the snapshots no longer match the bag.
    for (int kind = ORE; kind < KINDS; ++kind) BagItemManager::Instance().DropItem(choices[kind].Index(), 1);
    ResetPage();
    MessageManager::DialogMessage(success ? "强化成功！" : "强化失败！");
}

// The ore plays no part here, so a rate can be shown before one is chosen, and CheckAndIntensify
// tests the ore itself. A stack that serves several choices adds its luck once for each. Total
// luck 3 on a level 2 weapon gives (3 - 2) * 5 + 55 = 60.
std::optional<int> IntensifyManager::Rate() const {
    const ItemData* weapon = ItemIn(choices[WEAPON]);
    if (!weapon) return std::nullopt;
    int luck = 0;
    for (int kind = NECKLACE; kind < KINDS; ++kind) {
        const ItemData* necklace = ItemIn(choices[kind]);
        if (!necklace || PiecesIn(choices[kind]) < NecklacesFrom(choices[kind].Index())) return std::nullopt;
        luck += necklace->ItemLuck;
    }
    return IntensifyRules::Rate(luck, std::abs(weapon->IntensifyNumber));
}

// Each list is filled at its first use; one found empty counts as filled too, and is not searched
// for again before ResetPage. The returned reference lasts no longer than that.
const std::vector<RememberedSlot>& IntensifyManager::IntiItem() {
    const auto filled = [](Candidates& list, int firstId, int ids) -> const std::vector<RememberedSlot>& {
        if (list) return *list;
        const auto& bag = BagItemManager::Instance();
        auto& slots = list.emplace();
        for (const int index : bag.GetBagItemAttrsByID(firstId, firstId + ids))
            slots.emplace_back(*bag.bagItemAttrs, index);
        return slots;
    };
    if (selectType == WEAPON) return filled(items, FIRST_WEAPON, IDS_PER_TYPE);
    if (selectType == ORE) return filled(ores, GlobalConfig::Ore, 1);
    return filled(necklaces, FIRST_NECKLACE, IDS_PER_TYPE);
}

void IntensifyManager::InitContent() {
    PushIntensifyObj();
    const auto& candidates = IntiItem();
    if (!intensifyUI) return;
    intensifyUI->BeginList(selectType, std::ranges::none_of(candidates, ItemIn));
    for (const RememberedSlot& candidate : candidates) GetIntensifyObj(candidate);
}

void IntensifyManager::PushIntensifyObj() {
    rowRequests.EndUse();
    // The member list is emptied before the rows go back, so it holds none that the pool may hand
    // out again.
    for (const auto& row : std::exchange(tempIntensifyList, {})) {
        if (row) PoolManager::PushObj(GlobalConfig::PREFAB_INTENSIFY_ITEM, row->GetObject());
    }
}

// The row may arrive later, so the candidate is captured by value and checked once more; if the
// page or the stack is gone, the object returns to the pool. selectType may have moved between
// necklace kinds by then, which changes nothing in the row.
void IntensifyManager::GetIntensifyObj(const RememberedSlot& candidate) {
    PoolManager::GetObj(rowRequests, GlobalConfig::PREFAB_INTENSIFY_ITEM, [this, candidate](Object* object) {
        if (!object) return;
        if (!intensifyUI || !ItemIn(candidate))
            return PoolManager::PushObj(GlobalConfig::PREFAB_INTENSIFY_ITEM, *object);
        intensifyUI->PlaceRow(*object);
        auto& row = object->Require<IntensifyItem>();
        const int index = candidate.Index();
        row.Init(BagItemManager::Instance().GetBagItemAttrByIndex(index), index, selectType);
        row.Highlight(IsChosen(index));
        tempIntensifyList.emplace_back(&row);
    });
}

// Looks through all kinds, so that the necklaces of all three choices are marked in their shared
// list.
bool IntensifyManager::IsChosen(int bagIndex) const {
    return std::ranges::find(choices, bagIndex, &RememberedSlot::Index) != choices.end();
}

int IntensifyManager::NecklacesFrom(int bagIndex, int besides) const {
    int count = 0;
    for (int kind = NECKLACE; kind < KINDS; ++kind)
        count += kind != besides && choices[kind].Index() == bagIndex;
    return count;
}

void IntensifyManager::UpdateSuccessRate() {
    if (intensifyUI) intensifyUI->ShowRate(Rate());
}

void IntensifyManager::ReportShortage() {
    constexpr auto MESSAGE = "材料不足！";
    if (intensifyUI) return MessageManager::DialogMessage(MESSAGE, intensifyUI->CheckButton());
    MessageManager::DialogMessage(MESSAGE);
}

}  // namespace game
