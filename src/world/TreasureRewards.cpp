// What a treasure box holds: drawn when digging starts.
#include <array>
#include <vector>

#include "character/LootpropGenerate.h"
#include "config/CsvDataMgr.h"
#include "config/TableError.h"
#include "engine/base/Random.h"
#include "world/TreasureManager.h"

namespace game {

namespace {

// The reward limits of one kind of box. GetBoxGift uses the kind's number as the index into KINDS,
// so the order of the rows matters.
struct BoxKind {
    int leastAmount;
    int mostAmount;  // included
    int poolTag;     // the weight of the premium rows that the equipment takes its bonuses from
};

// White, silver, gold.
constexpr std::array<BoxKind, 3> KINDS{{{10, 100000, 131}, {1000, 1000000, 138}, {3000, 2000000, 148}}};

// These four lists hold equipment types. Draw picks among rows, not types, so in a list of several
// types the one with more rows in EquipTable has more chances.
constexpr std::array WEAPON{10};
constexpr std::array JEWELS{11, 12, 16, 17};
constexpr std::array ARMOUR{14, 13, 15};
constexpr std::array RINGS{18};
constexpr int RING_TAG = 140;
// Item ids, unlike the type lists above: one of them goes straight to GenerateDefault.
constexpr std::array BLESSINGS{51, 55, 58, 59};

BagItemAttr Slot(const ItemData& item) {
    return BagItemAttr(item, 1);
}

// Gathers pointers to the rows that pass `keep` and picks one by random index; with none it
// throws, as there is nothing to index. The returned reference leads into the table, not into the
// local pool, so it outlives this call.
template <class Row, class Keep>
const Row& Draw(std::span<const Row> rows, Keep keep, std::string_view what) {
    std::vector<const Row*> pool;
    for (const Row& row : rows) {
        if (keep(row)) pool.push_back(&row);
    }
    if (pool.empty()) throw TableError(fmt::format("EquipTable: no item for a treasure box's {}", what));
    return *pool[engine::Random::Range(0, static_cast<int>(pool.size()))];
}

}  // namespace

TreasureManager::Gift TreasureManager::GetBoxGift(int kind) {
    // A kind outside 0 to 2 throws here instead of reading past the table.
    const BoxKind& box = KINDS.at(kind);
    const bool white = kind == 0;
    // The roll runs from 0 to 99 and each test takes what the earlier ones left. A 45 in a silver
    // box falls in the 30 to 69 band and gives an amount from 1000 to 1000000; the + 1 there makes
    // the top reachable.
    const int roll = engine::Random::Range(0, 100);
    if (roll < 10) return GetEquipByType(box.poolTag, WEAPON);
    if (roll < 20) return GetEquipByType(box.poolTag, JEWELS);
    if (roll < 30) return GetEquipByType(box.poolTag, ARMOUR);
    if (roll < 70) return engine::Random::Range(box.leastAmount, box.mostAmount + 1);
    if (roll < 80) return GetgoodsByIdRange(56, 59, {});
    if (roll < 90) {
        if (white) return GetgoodsByIdRange(10, 55, {});
        const int id = BLESSINGS[engine::Random::Range(0, static_cast<int>(BLESSINGS.size()))];
        return Slot(LootpropGenerate::GenerateDefault(id));
    }
    // Silver and gold boxes share one tag for rings, in place of their own pool tags.
    return white ? GetgoodsByIdRange(201, 207, {}) : GetEquipByType(RING_TAG, RINGS);
}

BagItemAttr TreasureManager::GetEquipByType(int attriPoolWeight, std::span<const int> types) {
    const EquipConfig& row = Draw(
        CsvDataMgr::EquipTable.Rows(),
        [&](const EquipConfig& each) { return std::ranges::find(types, each.type) != types.end(); },
        "equipment");
    ItemData item = LootpropGenerate::GenerateDefault(row.id);
    // The first row matching both type and weight supplies the bonuses; without one the item stays
    // as GenerateDefault made it.
    for (const PremiumConfig& premium : CsvDataMgr::PremiumTable.Rows()) {
        if (premium.type == row.type && premium.weight == attriPoolWeight) {
            LootpropGenerate::GenerateAttri(premium.id, item);
            break;
        }
    }
    return Slot(item);
}

BagItemAttr TreasureManager::GetgoodsByIdRange(int mixId, int maxId, std::span<const int> /*removeIds*/) {
    // Both ends count: 56 to 59 admits four ids. Gaps in the table do no harm as long as one id in
    // the range exists.
    const EquipConfig& row = Draw(
        CsvDataMgr::EquipTable.Rows(),
        [&](const EquipConfig& each) { return each.id >= mixId && each.id <= maxId; }, "goods");
    return Slot(LootpropGenerate::GenerateDefault(row.id));
}

}  // namespace game
