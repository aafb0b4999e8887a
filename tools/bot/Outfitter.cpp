/*
 * Works through the bag slot by slot with the hands, then looks at the save again to learn whether
 * the game did what was tapped. Items that did not change are remembered by key in a set of
 * refusals, which wearing and reading both fill and consult. Selling reads the same set to tell a
 * book still to be read from a useless one. Buying comes last and ties the stock of potions to the
 * assistant's setting.
 */
#include "bot/Outfitter.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "bot/Hands.h"
#include "bot/Judgement.h"
#include "bot/Sight.h"
#include "character/BagItemAttr.h"
#include "character/SaveData.h"
#include "character/UserAttriManager.h"
#include "config/CsvDataMgr.h"
#include "config/GlobalConfig.h"

namespace bot {

namespace {

using game::CsvDataMgr;
using namespace sight;

// The HP potions of the first store tab, by rising strength: item id, the tab's index, HP healed, price.
struct Potion {
    int id;
    int index;
    int heals;
    int price;
};
constexpr std::array<Potion, 4> POTIONS{
    {{10, 0, 30, 20}, {11, 1, 90, 80}, {12, 2, 240, 260}, {13, 3, 550, 700}}};
// Runs parallel to POTIONS: the name at a position belongs to the potion at that position, so both
// must keep the same order.
constexpr std::array<std::string_view, 4> POTION_NAMES{"止血药(小)", "止血药(中)", "止血药(大)",
                                                       "特效止血药"};
// A potion is bought once this many are affordable; a trip buys at most so many.
constexpr int POTION_RESERVE = 10;
constexpr int POTION_TRIP = 20;

// Item types that are kept through a sale.
constexpr int MEDICINE_TYPE = 2;
constexpr int BALL_TYPE = 5;
// A stack of books is read one at a time; no stack holds more.
constexpr int LARGEST_STACK = 99;

}  // namespace

// The order matters. Wearing puts replaced pieces into the bag for the sale, reading marks the
// refused books that the sale may then take, and the potions are bought from what the money has
// become.
void Outfitter::Manage() {
    WearBetter();
    ReadBooks();
    Sell();
    hands.CloseBag();
    BuyPotions();
}

void Outfitter::WearBetter() {
    // Each piece worn moves what it replaces into the bag, so the bag is looked over again.
    for (bool changed = true; changed;) {
        changed = false;
        // The scan stops at the first piece worn and starts again from slot 0, since the bag has
        // changed under it.
        for (int slot = 0; slot < static_cast<int>(Save().bagItemAttrs.size()) && !changed; ++slot) {
            const game::BagItemAttr& item = Save().bagItemAttrs[slot];
            if (item.IsEmpty() || refused.contains(item.onlyKey)) continue;
            const game::EquipConfig& row = CsvDataMgr::EquipTable.Require(item.ItemId);
            if (!row.IsEquipment() || !MayUse(row.condition, Save().playerData.Level, Save().playerData.Sex))
                continue;
            const game::ItemData* worn = Worn(row);
            const bool ring = row.type == game::GlobalConfig::SpecialRingType;
            // A special ring only goes into an empty place and is never compared. Other pieces
            // must be strictly better, so equal ones are not swapped back and forth.
            if (worn && (ring || Worth(*worn) >= Worth(*item.ItemData))) continue;
            // Copied, because item refers to the slot itself, whose content the tap may replace.
            const std::string key = item.onlyKey;
            if (verbose) {
                fmt::print(stderr, "wearing {} worth {} over {}\n", row.name, Worth(*item.ItemData),
                           worn ? Worth(*worn) : -1);
            }
            hands.OnSlot(slot, "穿戴");
            hands.Wait(0.1);
            // The same key still in the slot means that the piece was not put on. It is left out
            // from now on, or each later round would try it again.
            if (Save().bagItemAttrs[slot].IsNotEmpty() && Save().bagItemAttrs[slot].onlyKey == key) {
                refused.insert(key);
            } else {
                changed = true;
                onBetter();
            }
        }
    }
}

void Outfitter::ReadBooks() {
    for (int slot = 0; slot < static_cast<int>(Save().bagItemAttrs.size()); ++slot) {
        // Stays on one slot until it is empty, holds something unusable or refuses, so a stack is
        // used up piece by piece.
        for (int tries = 0; tries < LARGEST_STACK; ++tries) {
            const game::BagItemAttr& item = Save().bagItemAttrs[slot];
            if (item.IsEmpty()) break;
            const game::EquipConfig& row = CsvDataMgr::EquipTable.Require(item.ItemId);
            // Gold bricks are used whatever their conditions say; books must pass the level and
            // sex check.
            const bool gold = item.ItemId == game::GlobalConfig::SingleGoldBrick ||
                              item.ItemId == game::GlobalConfig::GoldBricks;
            const bool book =
                IsBook(item.ItemId) && MayUse(row.condition, Save().playerData.Level, Save().playerData.Sex);
            if ((!gold && !book) || refused.contains(item.onlyKey)) break;
            const int before = item.ItemCount;
            const std::string key = item.onlyKey;
            hands.OnSlot(slot, "使用");
            hands.Wait(0.1);
            const game::BagItemAttr& after = Save().bagItemAttrs[slot];
            // Only the same item with an unchanged count is a refusal. A lower count, another key
            // or an empty slot means that a piece was used.
            if (after.IsNotEmpty() && after.onlyKey == key && after.ItemCount == before) {
                refused.insert(key);
                break;
            }
        }
    }
}

void Outfitter::Sell() {
    bool anything = false;
    for (int slot = 0; slot < static_cast<int>(Save().bagItemAttrs.size()); ++slot) {
        const game::BagItemAttr& item = Save().bagItemAttrs[slot];
        if (item.IsEmpty() || item.ItemIsLock) continue;
        const game::EquipConfig& row = CsvDataMgr::EquipTable.Require(item.ItemId);
        // Potions, balls and the books still to be read stay; the rest is sold.
        const bool keep = row.type == MEDICINE_TYPE || row.type == BALL_TYPE ||
                          (IsBook(item.ItemId) && !refused.contains(item.onlyKey));
        // Locking happens throughout the bag before the single sale at the end, which would
        // otherwise take these pieces too.
        if (keep) {
            hands.OnSlot(slot, "锁定");
        } else {
            anything = true;
        }
    }
    if (anything) hands.SellAll();
}

void Outfitter::BuyPotions() {
    const int hp = game::UserAttriManager::Instance().userAttri.MaxHP;
    const int money = Save().playerData.Money;
    const Potion* best = nullptr;
    for (const Potion& potion : POTIONS) {
        // Strength and price both rise along the table, so the last match is the strongest. The 90
        // HP potion needs 180 <= MaxHP + 30, so 150 MaxHP, and 80 * 10 * 3 = 2400 coins.
        if (potion.heals * 2 <= hp + POTIONS[0].heals && potion.price * POTION_RESERVE * 3 <= money)
            best = &potion;
    }
    if (!best) return;
    if (best->id != potionKind) {
        // Set before the call, which looks up the potion's name by it.
        potionKind = best->id;
        SetUpAssistant();
    }
    const int have = CountOf(best->id);
    // About a third of the money is spent at most: 2400 coins at 80 each allow 10, and with 4 in
    // the bag 6 are bought.
    const int count = std::min(POTION_TRIP, money / best->price / 3) - have;
    if (have < POTION_RESERVE && count > 0) hands.Buy(best->index, count);
}

void Outfitter::SetUpAssistant() {
    hands.Tap("\"功能\"");
    hands.Tap("SettingUI.chooseButtons[4]");
    // The tap flips the toggle, so it is made only while the tick is missing.
    if (!hands.Shown("LuckyDog.toggleHPMP/Box/Tick")) hands.Tap("LuckyDog.toggleHPMP");
    hands.Tap("LuckyDog.dropDownHPChance1");
    hands.Tap("\"50%\"");
    // The position in POTIONS, used as the index of the name to pick in the list.
    const auto kind = std::ranges::find(POTIONS, potionKind, &Potion::id) - POTIONS.begin();
    hands.Tap("LuckyDog.dropDownHPValue1");
    hands.Tap(fmt::format("\"{}\"", POTION_NAMES.at(kind)));
    hands.Tap("Canvas/Assistant/Panel/Close");
    if (hands.Shown("Canvas/Features/Panel/Close")) hands.Tap("Canvas/Features/Panel/Close");
}

}  // namespace bot
