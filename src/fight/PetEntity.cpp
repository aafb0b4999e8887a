/*
 * Fills a pet's fight model from a species row, a saved record or a written attribute column. Rows
 * and columns end in ApplyFighterAttributes, which maps attribute codes to fields, while a saved
 * record is copied field by field. A fill writes only the fields that its source covers, so the
 * others keep what they held. The species and entity type set by a fill last until free() clears
 * them.
 */
#include "fight/PetEntity.h"

#include <fmt/format.h>

#include <charconv>
#include <string>

#include "character/PetAttri.h"
#include "config/Attribute.h"
#include "config/CsvDataMgr.h"
#include "config/TableError.h"
#include "core/GlobalEvent.h"
#include "core/ReferencePool.h"
#include "core/Split.h"
#include "engine/base/Numbers.h"
#include "fight/MeleeActions.h"

namespace game {

// Entries apply in order, so when a code occurs twice the later value stands. Fields whose code is
// absent stay as they are, and an empty list changes nothing.
void ApplyFighterAttributes(FightEntity& entity, const std::vector<Attribute>& attributes) {
    for (const Attribute& attribute : attributes) {
        const int v = attribute.value;
        // Rates and speeds are written as whole numbers: a written 0.5 is 0.
        const auto rate = static_cast<float>(v);
        switch (attribute.code) {
            // Current and maximum are set together, so a filled entity starts at full life;
            // applying HP again also refills it.
            case AttributeCode::HP: entity.CurHP = entity.MaxHP = v; break;
            case AttributeCode::MP: entity.CurMP = entity.MaxMP = v; break;
            case AttributeCode::MaxATK: entity.MaxATK = v; break;
            case AttributeCode::MinATK: entity.MinATK = v; break;
            case AttributeCode::MaxMagic: entity.MaxMagic = v; break;
            case AttributeCode::MinMagic: entity.MinMagic = v; break;
            case AttributeCode::MaxAdDefence: entity.MaxAdDefence = v; break;
            case AttributeCode::MinAdDefence: entity.MinAdDefence = v; break;
            case AttributeCode::Luck: entity.Luck = v; break;
            case AttributeCode::MaxApDefence: entity.MaxApDefence = v; break;
            case AttributeCode::MinApDefence: entity.MinApDefence = v; break;
            case AttributeCode::AttackSpeed: entity.AttackSpeed = rate; break;
            case AttributeCode::Accurate: entity.Accurate = v; break;
            case AttributeCode::WristStrength: entity.WristStrength = v; break;
            case AttributeCode::WearStrength: entity.WearStrength = v; break;
            case AttributeCode::BreakArmor: entity.BreakArmor = rate; break;
            case AttributeCode::StealIncreaseRate: entity.StealIncreaseRate = rate; break;
            case AttributeCode::AccurateRate: entity.AccurateRate = rate; break;
            case AttributeCode::CriticalHit: entity.CriticalHit = rate; break;
            case AttributeCode::Block: entity.Block = rate; break;
            case AttributeCode::DefenseRate: entity.DefenseRate = rate; break;
            case AttributeCode::MedicineEffect: entity.MedicineEffect = rate; break;
            case AttributeCode::AgilityRate: entity.AgilityRate = rate; break;
            case AttributeCode::ReflectDamage: entity.ReflectDamage = rate; break;
            case AttributeCode::ReduceDamage: entity.ReduceDamage = rate; break;
            case AttributeCode::Burden: entity.Burden = v; break;
            case AttributeCode::LifeSteal: entity.LifeSteal = v; break;
            case AttributeCode::ManaSteal: entity.ManaSteal = v; break;
            case AttributeCode::Agility: entity.Agility = v; break;
            // Whole units are scaled up here: a written 3 becomes a move speed of 300, and in the
            // next case a written 2 becomes a range of 600.
            case AttributeCode::MoveSpeed: entity.MoveSpeed = v * 100; break;
            case AttributeCode::AttackRange: entity.AttackRange = v * 300; break;
            default: break;  // items' codes and unknown ones
        }
    }
}

void PetEntity::use() {
    FightEntity::use();
    // Set after the base call, so this action and the type below are what the entity ends up with.
    mNorAtkAction = ReferencePool::Acquire<PetCloseCombatAction>();
    mFightEntityType = FightEntityType::Elf;
}

void PetEntity::free() {
    FightEntity::free();
    ID = 0;
    mEntityType = 0;
}

void PetEntity::EFightlfInfoUpdate(int elfID) {
    const PetConfig* row = CsvDataMgr::PetTable.GetPetConfig(elfID);
    // Thrown before any field is written, so an unknown species leaves the entity as it was.
    if (!row) throw TableError(fmt::format("PetTable has no row {}", elfID));
    ID = elfID;
    mEntityType = 2;
    ElfInfoUpdate(row->fightAttribute);
}

void PetEntity::EFightlfInfoUpdate(const PetAttri& pet) {
    ID = pet.ID;
    mEntityType = 2;
    ElfInfoUpdate(pet);
}

void PetEntity::ElfInfoUpdate(const std::vector<Attribute>& config) {
    ApplyFighterAttributes(*this, config);
}

// Parses the whole column first and applies it once at the end. A column of 1#12.9|7|2#x yields
// one entry, code 1 with value 12: the second part has no value and the third no number.
void PetEntity::ElfInfoUpdate(std::string_view config) {
    // code#value|...: the value may be a decimal and is cut toward zero. A malformed entry is passed over.
    std::vector<Attribute> attributes;
    if (!config.empty()) {
        for (const std::string_view entry : Split(config, "|")) {
            const auto parts = Split(entry, "#");
            if (parts.size() < 2) continue;
            int code = 0;
            // from_chars reads the leading number and reports no error for what follows it, so a
            // code written 5x counts as 5.
            if (std::from_chars(parts[0].data(), parts[0].data() + parts[0].size(), code).ec != std::errc())
                continue;
            double value = 0;
            if (std::from_chars(parts[1].data(), parts[1].data() + parts[1].size(), value).ec != std::errc())
                continue;
            attributes.push_back({static_cast<AttributeCode>(code), engine::TruncateToInt(value)});
        }
    }
    ApplyFighterAttributes(*this, attributes);
}

// Takes the record's numbers unscaled. Fields without a line here, such as MoveSpeed and
// AttackRange, keep their values, and the species and entity type are left to the caller.
void PetEntity::ElfInfoUpdate(const PetAttri& pet) {
    CurHP = MaxHP = pet.ItemHP;
    CurMP = MaxMP = pet.ItemMP;
    MaxATK = pet.ItemMaxATK;
    MinATK = pet.ItemMinATK;
    MaxMagic = pet.ItemMaxMagic;
    MinMagic = pet.ItemMinMagic;
    MaxAdDefence = pet.ItemMaxAdDefence;
    MinAdDefence = pet.ItemMinAdDefence;
    MaxApDefence = pet.ItemMaxApDefence;
    MinApDefence = pet.ItemMinApDefence;
    Luck = pet.ItemLuck;
    AttackSpeed = pet.ItemAttackSpeed;
    Accurate = pet.ItemAccurate;
    StealIncreaseRate = pet.StealIncreaseRate;
    AccurateRate = pet.AccurateRate;
    CriticalHit = pet.CriticalHit;
    Block = pet.Block;
    DefenseRate = pet.DefenseRate;
    MedicineEffect = pet.MedicineEffect;
    AgilityRate = pet.AgilityRate;
    ReflectDamage = pet.ReflectDamage;
    ReduceDamage = pet.ReduceDamage;
    Agility = pet.ItemAgility;
    LifeSteal = pet.ItemLifeSteal;
}

void PetEntity::ECatchlfInfoUpdate(int elfID) {
    const PetConfig* row = CsvDataMgr::PetTable.GetPetConfig(elfID);
    if (!row) throw TableError(fmt::format("PetTable has no row {}", elfID));
    ID = elfID;
    // The entity type is the row's quality here, where the fight fills use a fixed 2.
    mEntityType = row->quality;
    ApplyFighterAttributes(*this, row->attribute);
}

void PetEntity::SetSkill(int skillID, const std::shared_ptr<SkillAttri>& skillAttri,
                         std::shared_ptr<ActionBase> action) {
    AddSkill(skillID, skillAttri, std::move(action));
}

void PetEntity::DestroyEntity(FightEntity* killer) {
    // Sent while ID still holds the species: free() sets it to 0, so this must run before it.
    GlobalEvent::DispatchEvent(EventDefine::ENTITYDEAD, {ID});
    FightEntity::DestroyEntity(killer);
}

}  // namespace game
