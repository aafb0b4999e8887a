/*
 * Walks a decoded save from the player down to the state of the world and throws DamagedSave at
 * the first value that breaks a rule, so a record either passes whole or is refused.
 * ReadCheckedRecord parses the bytes, gives the result to CheckRecord and hands the record out
 * once that returns. The small helpers at the top each turn one kind of rule into a throw, and the
 * checks for the parts of a save are built from them. Ids are looked up in the config tables on
 * the way, and nothing in the record is repaired or changed.
 */
#include "online/SaveCheck.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>

#include "character/EquipDataManager.h"
#include "character/SaveData.h"
#include "config/CsvDataMgr.h"
#include "core/ParseToolBytes.h"
#include "engine/base/Strings.h"

namespace game {

namespace {

// As an upper bound this leaves just the lower one in force, since an int cannot exceed it.
constexpr int ANY = std::numeric_limits<int>::max();
// The values of fourteen worn pieces, or the counts of eighty slots, still add up within an int.
constexpr int MOST_VALUE = 100'000'000;
// Fourteen times 100,000,000 is 1.4 billion and eighty times 10,000,000 is 800 million, both below
// the int limit of about 2.147 billion.
constexpr int MOST_COUNT = 10'000'000;
// Sums and differences of stamps fit, also in milliseconds.
constexpr std::int64_t MOST_STAMP = 1'000'000'000'000'000;
// Counted in bytes, not characters: a Chinese character usually takes three in UTF-8, so about 341
// of them fit.
constexpr std::size_t MOST_NAME_BYTES = 1024;
// Each of these gets a row on a screen.
constexpr std::size_t MOST_LIST_ENTRIES = 500;
constexpr int WAREHOUSE_PAGES = 4;
constexpr int LAST_MAP = 1;
constexpr int BEST_PET_QUALITY = 5;
constexpr float SHORTEST_WAVE_SECONDS = 2;

// Written so that "not a number" fails too.
template <class T>
void Within(std::string_view what, T value, std::type_identity_t<T> least, std::type_identity_t<T> most) {
    // Both ends are allowed. T is deduced from the value alone and the bounds convert to it, so
    // the 0 passed with a list's size becomes a size_t.
    if (value >= least && value <= most) return;
    throw DamagedSave(fmt::format("{} is {}, outside {} to {}", what, value, least, most));
}

// Suits an enum whose values run from 0 to `last` without gaps. An enumerator added after `last`
// is refused until the call names the new one.
template <class Enum>
void CheckEnum(std::string_view what, Enum value, Enum last) {
    Within(what, static_cast<int>(value), 0, static_cast<int>(last));
}

// For an index into a list of choices: with five options 0 to 4 pass, and with none the upper
// bound is -1, so every index fails.
void CheckOption(std::string_view what, int index, std::size_t options) {
    Within(what, index, 0, static_cast<int>(options) - 1);
}

// Stamps before zero pass too. The widest difference is 2 * 10^15, and a thousand times that still
// fits in 64 bits.
void CheckStamp(std::string_view what, std::int64_t stamp) {
    Within(what, stamp, -MOST_STAMP, MOST_STAMP);
}

void CheckName(std::string_view what, const std::string& name) {
    // The name has to come back byte for byte from decoding and encoding. The size is tested
    // first, so an overlong name is never decoded.
    if (name.size() > MOST_NAME_BYTES || engine::EncodeUtf8(engine::DecodeUtf8(name)) != name) {
        throw DamagedSave(fmt::format("{} is too long or not UTF-8", what));
    }
}

// An id without a row throws here, so callers use the row without a null test. Some drop the
// result because they need just the lookup.
template <class Row>
const Row& RowOf(const Table<Row>& table, int id) {
    if (const Row* row = table.Find(id)) return *row;
    throw DamagedSave(fmt::format("{} has no row {}", Row::FILE_NAME, id));
}

// The reference points into the object that the record owns, so it must not outlive the record.
template <class T>
const T& Present(std::string_view what, const std::shared_ptr<T>& record) {
    if (!record) throw DamagedSave(fmt::format("{} is missing", what));
    return *record;
}

// Every number of a record, so that a field added later is covered too.
template <class Record>
void CheckNumbers(const Record& record) {
    // Record::Fields hands its fields to this lambda. The types must match exactly: a string, a
    // 64-bit stamp or a nested record is passed over and needs a check of its own.
    auto check = []<class T>(std::string_view name, const T& value) {
        if constexpr (std::same_as<T, int> || std::same_as<T, float>) {
            Within(name, value, -MOST_VALUE, MOST_VALUE);
        }
    };
    Record::Fields(record, check);
}

// The row of what a bag slot or a worn slot holds; null when it is empty.
const EquipConfig* CheckItem(int id, const std::shared_ptr<ItemData>& item) {
    // Runs before the test for an empty slot, so a record left behind under id 0 has its numbers
    // checked as well.
    if (item) CheckNumbers(*item);
    if (id == 0) return nullptr;
    // The slot and its record each carry the id. They must agree, because the row returned below
    // is found by the slot's id.
    if (Present("an item's record", item).ItemId != id) {
        throw DamagedSave(fmt::format("a slot of item {} holds the record of item {}", id, item->ItemId));
    }
    return &RowOf(CsvDataMgr::EquipTable, id);
}

// For an empty slot the count, weight and price are not looked at.
void CheckSlot(const BagItemAttr& slot) {
    if (!CheckItem(slot.ItemId, slot.ItemData)) return;
    Within("ItemCount", slot.ItemCount, 0, MOST_COUNT);
    Within("ItemWeight", slot.ItemWeight, 0, ANY);
    Within("ItemPrice", slot.ItemPrice, 0, ANY);
}

void CheckItems(const SaveData& record) {
    for (const BagItemAttr& slot : record.bagItemAttrs) CheckSlot(slot);
    // Pages 0 to 3 must exist, even if they are empty. Further pages are allowed, and the loop
    // after this one checks their slots too.
    for (int page = 0; page < WAREHOUSE_PAGES; ++page) {
        if (!record.warehouses.contains(page)) {
            throw DamagedSave(fmt::format("warehouse page {} is missing", page));
        }
    }
    for (const auto& [page, slots] : record.warehouses) {
        for (const BagItemAttr& slot : slots) CheckSlot(slot);
    }
    // Slots() yields pointers to members, so `.*place` reads the worn slot, and the same pointer
    // can be compared with the place that SlotFor gives for the item.
    for (const auto place : PlayerEquip::Slots()) {
        const PlayerEquip::Slot& worn = record.playerEquip.*place;
        const EquipConfig* row = worn ? CheckItem(worn->ItemId, worn->ItemData) : nullptr;
        if (row && EquipDataManager::SlotFor(row->type, row->id) != place) {
            throw DamagedSave(fmt::format("item {} is worn in the wrong place", row->id));
        }
    }
}

// The stamp is checked for everyone, the rest just for a player who is idling. A map of 0 or less
// skips the table lookup.
void CheckIdling(const PlayerData& player) {
    CheckStamp("OffLineTime", player.OffLineTime);
    if (!player.IsOffLine) return;
    if (player.OfflineMap > 0) RowOf(CsvDataMgr::MongenTable, player.OfflineMap);
    // The time away is divided by this to give the number of waves to settle.
    if (player.offLineData.size() > 2) {
        // The lower bound keeps the divisor away from zero: an hour away gives at most 3600 / 2 =
        // 1800 waves. Infinity passes, while "not a number" does not.
        Within("the seconds of an idle wave", player.offLineData[2], SHORTEST_WAVE_SECONDS,
               std::numeric_limits<float>::infinity());
    }
}

void CheckPlayer(const PlayerData& player) {
    if (player.Name.empty()) throw DamagedSave("the character has no name");
    CheckName("Name", player.Name);
    CheckEnum("Career", player.Career, CareerType::法师);
    Within("Level", player.Level, 1, GlobalConfig::MAX_LEVEL);
    Within("CurEXP", player.CurEXP, 0, ANY);
    // The two icon ids serve as a range, so ManIconID must stay the smaller one. The pet check
    // relies in the same way on FEMALE not exceeding MALE.
    Within("Sex", player.Sex, GlobalConfig::ManIconID, GlobalConfig::WomanIconID);
    Within("Money", player.Money, 0, ANY);
    CheckNumbers(player.playerPosition);
    CheckIdling(player);
}

void CheckSkill(const SkillAttri& skill) {
    CheckNumbers(skill);
    // The cap comes from the skill's own row, so a skill that the table does not know is refused
    // before its level is compared.
    Within("a skill's level", skill.curLevel, 1, RowOf(CsvDataMgr::MagicTable, skill.skillID).MaxLevel());
}

void CheckPet(const PetAttri& pet) {
    CheckNumbers(pet);
    RowOf(CsvDataMgr::PetTable, pet.ID);
    CheckName("a pet's name", pet.Name);
    Within("a pet's quality", pet.Quality, 1, BEST_PET_QUALITY);
    Within("a pet's level", pet.Level, 1, GlobalConfig::PET_MAX_LEVEL);
    Within("a pet's sex", pet.Sex, GlobalConfig::FEMALE, GlobalConfig::MALE);
}

void CheckTreasure(const TreasureAttri& box) {
    CheckEnum("treasureType", box.treasureType, BoxTreasureType::gold);
    CheckEnum("digStatus", box.digStatus, DigStatus::collected);
    CheckEnum("hoeType", box.hoeType, HoeType::gold);
    CheckStamp("startdigTimestamp", box.startdigTimestamp);
    CheckStamp("endDigTimestamp", box.endDigTimestamp);
    if (box.boxBagItemAttr) CheckSlot(*box.boxBagItemAttr);
}

// In a rule, [0] is an index into the thresholds and [1] one into the potions. The first rule's
// potion list differs between the two callers, so its size is passed in; the second rule's list is
// shared.
void CheckDrinkRules(const LuckyDogData::DrinkRules& rules, std::size_t firstRulePotions) {
    for (const auto& rule : rules) {
        CheckOption("a potion threshold", rule[0], GlobalConfig::AUTO_DRINK_CHANCE.size());
    }
    CheckOption("a potion choice", rules[0][1], firstRulePotions);
    CheckOption("a potion choice", rules[1][1], GlobalConfig::AUTO_DRINK_VALUE_HPMPID2.size());
}

void CheckAssistant(const LuckyDogData& assistant) {
    CheckDrinkRules(assistant.HPSaveList, GlobalConfig::AUTO_DRINK_VALUE_HPID1.size());
    CheckDrinkRules(assistant.MPSaveList, GlobalConfig::AUTO_DRINK_VALUE_MPID1.size());
    CheckOption("luckyNecklaceFilter", assistant.luckyNecklaceFilter,
                GlobalConfig::LUCKY_NECKLACE_FILTER.size());
}

void CheckWorld(const SaveData& record) {
    Within("curMapId", record.curMapId, 0, LAST_MAP);
    CheckStamp("createTimeStamp", record.createTimeStamp);
    // Just the stamps are tested here. The ids they belong to are not looked up, unlike the boss
    // ids of the treasure boxes below.
    for (const auto* stamps : {&record.bossCountdown, &record.petCountdown, &record.lastUpdateTime}) {
        for (const auto& [id, stamp] : *stamps) CheckStamp("a countdown's stamp", stamp);
    }
    for (const auto& [map, pets] : record.randomPets) {
        for (const auto& [species, place] : pets) CheckNumbers(place);
    }
    for (const auto& [boss, box] : record.TreasuresDict) {
        RowOf(CsvDataMgr::MonsterTable, boss);
        CheckTreasure(Present("a treasure box", box));
    }
}

}  // namespace

void CheckRecord(const SaveData& record) {
    CheckPlayer(record.playerData);
    CheckItems(record);
    // The length is tested before the entries, so an overlong list is refused without being
    // walked.
    Within("the number of skills", record.skills.size(), 0, MOST_LIST_ENTRIES);
    for (const auto& skill : record.skills) CheckSkill(Present("a skill", skill));
    Within("the number of pets", record.pets.size(), 0, MOST_LIST_ENTRIES);
    for (const auto& pet : record.pets) CheckPet(Present("a pet", pet));
    CheckAssistant(record.luckyDogData);
    CheckWorld(record);
}

std::shared_ptr<SaveData> ReadCheckedRecord(std::span<const std::uint8_t> plain) {
    try {
        auto record = ParseTool::DeserializeByteArrayToObject<SaveData>(plain);
        if (!record) return nullptr;
        CheckRecord(*record);
        return std::make_shared<SaveData>(std::move(*record));
    } catch (const platform::nrbf::Error& fault) {
        // The parser's error changes its type here but keeps its message. A DamagedSave from
        // CheckRecord passes through as it is.
        throw DamagedSave(fault.what());
    }
}

}  // namespace game
