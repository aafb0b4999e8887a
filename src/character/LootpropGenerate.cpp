/*
 * Makes items from the tables: first the base attributes of an id, then perhaps the bonuses of one
 * premium row. GenerateKit is Generate with fixed terms, and Generate calls GenerateDefault before
 * GenerateAttri, because the bonuses are added to values that must already be there. Every step
 * draws from the shared random source, so the order of the steps and of the tables decides which
 * draw goes where.
 */
#include "character/LootpropGenerate.h"

#include <algorithm>
#include <array>
#include <variant>

#include "config/CsvDataMgr.h"
#include "config/GlobalConfig.h"
#include "engine/base/Random.h"

namespace game {

namespace {

using engine::Random;
using ItemField = std::variant<int ItemData::*, float ItemData::*>;

constexpr int ROLL_SPAN = 120;
constexpr int KIT_LEVEL = 20;
constexpr int KIT_PREMIUM = 50;

// The variant lets whole and fractional fields share one table. An attribute whose code is not
// listed here leaves the item as it is.
constexpr std::pair<AttributeCode, ItemField> FIELD_OF_CODE[] = {
    {AttributeCode::HP, &ItemData::ItemHP},
    {AttributeCode::MP, &ItemData::ItemMP},
    {AttributeCode::MaxATK, &ItemData::ItemMaxATK},
    {AttributeCode::MinATK, &ItemData::ItemMinATK},
    {AttributeCode::MaxMagic, &ItemData::ItemMaxMagic},
    {AttributeCode::MinMagic, &ItemData::ItemMinMagic},
    {AttributeCode::MaxAdDefence, &ItemData::ItemMaxAdDefence},
    {AttributeCode::MinAdDefence, &ItemData::ItemMinAdDefence},
    {AttributeCode::Luck, &ItemData::ItemLuck},
    {AttributeCode::MaxApDefence, &ItemData::ItemMaxApDefence},
    {AttributeCode::MinApDefence, &ItemData::ItemMinApDefence},
    {AttributeCode::AttackSpeed, &ItemData::ItemAttackSpeed},
    {AttributeCode::QuickAttackSpeed, &ItemData::QuickAttackSpeed},
    {AttributeCode::Accurate, &ItemData::ItemAccurate},
    {AttributeCode::BreakArmor, &ItemData::BreakArmor},
    {AttributeCode::StealIncreaseRate, &ItemData::StealIncreaseRate},
    {AttributeCode::AccurateRate, &ItemData::AccurateRate},
    {AttributeCode::CriticalHit, &ItemData::CriticalHit},
    {AttributeCode::Block, &ItemData::Block},
    {AttributeCode::DefenseRate, &ItemData::DefenseRate},
    {AttributeCode::MedicineEffect, &ItemData::MedicineEffect},
    {AttributeCode::AgilityRate, &ItemData::AgilityRate},
    {AttributeCode::ReflectDamage, &ItemData::ReflectDamage},
    {AttributeCode::ReduceDamage, &ItemData::ReduceDamage},
    {AttributeCode::LifeSteal, &ItemData::LifeSteal},
    {AttributeCode::ManaSteal, &ItemData::ManaSteal},
    {AttributeCode::Agility, &ItemData::ItemAgility},
    {AttributeCode::ItemLifeSteal, &ItemData::ItemLifeSteal},
};

// In the order of the draws.
constexpr std::pair<std::optional<IntRange> PremiumConfig::*, ItemField> FIELD_OF_BONUS[] = {
    {&PremiumConfig::maxAttack, &ItemData::ItemMaxATK},
    {&PremiumConfig::maxMagic, &ItemData::ItemMaxMagic},
    {&PremiumConfig::minAttack, &ItemData::ItemMinATK},
    {&PremiumConfig::minMagic, &ItemData::ItemMinMagic},
    {&PremiumConfig::accurate, &ItemData::AccurateRate},  // the rate, which earns no accuracy mark
    {&PremiumConfig::attackSpeed, &ItemData::ItemAttackSpeed},
    {&PremiumConfig::luck, &ItemData::ItemLuck},
    {&PremiumConfig::maxAdDefence, &ItemData::ItemMaxAdDefence},
    {&PremiumConfig::maxApDefence, &ItemData::ItemMaxApDefence},
    {&PremiumConfig::minAdDefence, &ItemData::ItemMinAdDefence},
    {&PremiumConfig::minApDefence, &ItemData::ItemMinApDefence},
    {&PremiumConfig::agility, &ItemData::ItemAgility},
};

int Draw(IntRange range) {
    return Random::Range(range.min, range.max);
}

}  // namespace

// An attribute with a range is drawn, any other takes its fixed value. Values are assigned, not
// added, so the last of two attributes with one code wins. The rebirth count is copied after the
// loop, as the loop is what fills ItemLifeSteal.
ItemData LootpropGenerate::GenerateDefault(int id) {
    ItemData item(id);
    for (const ItemAttribute& attribute : CsvDataMgr::EquipTable.Require(id).attr) {
        const int value = attribute.range ? Draw(*attribute.range) : attribute.value;
        for (const auto& [code, field] : FIELD_OF_CODE) {
            if (code == attribute.code) std::visit([&](auto member) { item.*member = value; }, field);
        }
    }
    // The ring's text shows the one, and a fight spends the other.
    if (id == GlobalConfig::RingChongSheng) item.Rebirth = item.ItemLifeSteal;
    return item;
}

// Among the premium rows of the wanted types, takes the one with the smallest weight that still
// reaches the roll. With weights 60, 90 and 130, a roll of 80 takes the row of 90, and a roll of
// 140 takes none and leaves the plain item. A higher monster level makes higher rolls possible,
// while `floor` rules out the low ones.
ItemData LootpropGenerate::Generate(int ID, int monsterLv, int floor, std::span<const int> typeID) {
    ItemData item = GenerateDefault(ID);
    const int roll = Random::Range(floor, monsterLv + ROLL_SPAN);
    const PremiumConfig* hit = nullptr;
    for (const PremiumConfig& row : CsvDataMgr::PremiumTable.Rows()) {
        if (row.weight < roll || std::ranges::find(typeID, row.type) == typeID.end()) continue;
        // The comparison is strict, so the earlier row in the table wins between equal weights.
        if (!hit || row.weight < hit->weight) hit = &row;
    }
    return hit ? GenerateAttri(hit->id, item) : item;
}

// Changes the item it is given and returns that same item. Bonuses add up: a base maximum attack
// of 10 and a draw of 3 make 13, and a second call would add more.
ItemData& LootpropGenerate::GenerateAttri(int hitID, ItemData& lootProp) {
    const PremiumConfig& row = CsvDataMgr::PremiumTable.Require(hitID);
    for (const auto& [column, field] : FIELD_OF_BONUS) {
        // A column without a range makes no draw at all.
        if (const auto& range = row.*column) {
            std::visit([&](auto member) { lootProp.*member += Draw(*range); }, field);
        }
    }
    return lootProp;
}

ItemData LootpropGenerate::GenerateKit(int id) {
    // The item's type number serves as the floor, so a piece of type 5 rolls from 5 towards 20 +
    // 120 = 140. Only premium rows of type KIT_PREMIUM qualify. The temporary array lives until
    // the call has returned, which is as long as the span needs it.
    return Generate(id, KIT_LEVEL, CsvDataMgr::EquipTable.Require(id).type, std::array{KIT_PREMIUM});
}

}  // namespace game
