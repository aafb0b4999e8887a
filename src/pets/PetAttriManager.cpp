/*
 * Builds a pet's numbers and raises them. A new pet goes through GeneratePetAttr,
 * GeneratePetGiftAttr and GeneratePetQuality; a level-up skips these and reloads giftList from the
 * pet. Both ways then meet in GetGiftLevelList, which turns giftList into grades, and
 * AddAttriById, which adds growth by those grades. AddEXP drives level-ups, and pairing uses the
 * same steps with qualifications of its own. The two static lists carry data between steps, so
 * they must be refilled for the pet in hand before AddAttriById runs.
 */
#include "pets/PetAttriManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "character/PetAttri.h"
#include "config/CsvDataMgr.h"
#include "config/GlobalConfig.h"
#include "engine/base/Numbers.h"
#include "online/GameSaveManager.h"
#include "pets/PetDraw.h"
#include "pets/PetManager.h"
#include "pets/PetUI.h"
#include "screens/MessageManager.h"

namespace game {

namespace {

constexpr std::string_view LEVEL_FULL = "宠物等级已满";
// Below this level the need grows with the square of the level, from it with the cube.
constexpr int CUBIC_FROM = 15;

// Each bound of a range grows by its own draw, so a minimum can overtake its maximum (a pet showed "1~0").
// The two totals are then the range's ends the other way round.
void KeepInOrder(int& low, int& high) {
    if (low > high) std::swap(low, high);
}

}  // namespace

// The key is a quality from 1 to 5, and at() throws for any other. GeneratePetGiftAttr picks one
// of the five ranges by chance; GeneratePetQuality reads the row the other way, where a range's
// place gives the quality.
const std::map<int, std::array<std::pair<int, int>, 5>> PetAttriManager::GiftGenerateInfo{
    {1, {{{0, 20}, {10, 30}, {20, 40}, {30, 50}, {40, 60}}}},
    {2, {{{10, 30}, {20, 40}, {30, 50}, {40, 60}, {50, 70}}}},
    {3, {{{20, 40}, {30, 50}, {40, 60}, {50, 70}, {60, 80}}}},
    {4, {{{30, 50}, {40, 60}, {50, 70}, {60, 80}, {70, 90}}}},
    {5, {{{40, 60}, {50, 70}, {60, 80}, {70, 90}, {80, 100}}}},
};

PetAttri& PetAttriManager::RebuildPetAttri(PetAttri& petAttri, int levelUp) {
    RebuildPetGiftAttrs(petAttri, levelUp);
    return petAttri;
}

void PetAttriManager::RebuildPetGiftAttrs(PetAttri& pet, int levelUp) {
    if (levelUp <= 0) {
        // The order matters: the species quality set here selects the ranges for the qualification
        // draws, and the final quality is judged from those draws.
        GeneratePetAttr(pet);
        GeneratePetGiftAttr(pet);
        GeneratePetQuality(pet);
    } else {
        // The static list may still hold another pet's values, so it is reloaded from this one.
        // The level rises before AddAttriById, so the growth comes from the new level's row.
        giftList = {pet.QualificationBody, pet.QualificationFight, pet.QualificationResistance,
                    pet.QualificationDexterity};
        pet.Level += levelUp;
    }
    GetGiftLevelList();
    AddAttriById(pet);
    GameSaveManager::Instance().NormalSave();
}

void PetAttriManager::GeneratePetAttr(PetAttri& pet) {
    const PetConfig& row = CsvDataMgr::PetTable.Require(pet.ID);
    pet.Name = row.name;
    pet.Quality = row.quality;
    ParseAttributeStr(row, pet);
    pet.CurExp = 0;
    pet.IsActive = 0;
    pet.Level = 1;
    pet.Sex = GeneratePetSex(pet.ID);
}

// Values are assigned, not added, so a rebuild starts from the base again. A field whose code is
// not in the row keeps what it had.
void PetAttriManager::ParseAttributeStr(const PetConfig& row, PetAttri& pet) {
    // The table's values are whole already: a fractional base, attack speed included, is cut to its integer.
    for (const Attribute& entry : row.attribute) {
        switch (entry.code) {
            case AttributeCode::HP: pet.ItemHP = entry.value; break;
            case AttributeCode::MP: pet.ItemMP = entry.value; break;
            case AttributeCode::MaxATK: pet.ItemMaxATK = entry.value; break;
            case AttributeCode::MinATK: pet.ItemMinATK = entry.value; break;
            case AttributeCode::MaxMagic: pet.ItemMaxMagic = entry.value; break;
            case AttributeCode::MinMagic: pet.ItemMinMagic = entry.value; break;
            case AttributeCode::MaxAdDefence: pet.ItemMaxAdDefence = entry.value; break;
            case AttributeCode::MinAdDefence: pet.ItemMinAdDefence = entry.value; break;
            case AttributeCode::Luck: pet.ItemLuck = entry.value; break;
            case AttributeCode::MaxApDefence: pet.ItemMaxApDefence = entry.value; break;
            case AttributeCode::MinApDefence: pet.ItemMinApDefence = entry.value; break;
            case AttributeCode::AttackSpeed: pet.ItemAttackSpeed = static_cast<float>(entry.value); break;
            case AttributeCode::Accurate: pet.ItemAccurate = entry.value; break;
            case AttributeCode::Agility: pet.ItemAgility = entry.value; break;
            default: break;
        }
    }
}

const std::array<std::pair<int, int>, 5>& PetAttriManager::GetGiftVaslueList(int petQualifications) {
    return GiftGenerateInfo.at(petQualifications);
}

void PetAttriManager::GeneratePetGiftAttr(PetAttri& pet) {
    giftList.clear();
    giftLevelList.clear();
    const auto& ranges = GetGiftVaslueList(pet.Quality);
    for (int i = 0; i < 4; ++i) {
        const int roll = PetDraw::Range(0, 100);
        // A roll of 92 is above 79 and 89 but not 94, which gives index 2; at quality 1 that is
        // the range 20 to 40. A roll of 99 matches no bound, and the end position gives index 4.
        const auto index = static_cast<std::size_t>(
            std::ranges::find_if(GIFT_RANGE_ROLL, [roll](int top) { return roll <= top; }) -
            GIFT_RANGE_ROLL.begin());
        const auto [low, high] = ranges.at(index);
        giftList.push_back(PetDraw::Range(low, high + 1));
    }
    pet.QualificationBody = giftList[0];
    pet.QualificationFight = giftList[1];
    pet.QualificationResistance = giftList[2];
    pet.QualificationDexterity = giftList[3];
}

void PetAttriManager::GeneratePetQuality(PetAttri& pet) {
    const int average = (pet.QualificationBody + pet.QualificationFight + pet.QualificationResistance +
                         pet.QualificationDexterity) /
                        4;
    const auto& ranges = GetGiftVaslueList(CsvDataMgr::PetTable.Require(pet.ID).quality);
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        // The ranges overlap and both bounds are excluded, so the first match wins. For a species
        // of quality 1 an average of 15 gives quality 1, while 20 misses 0 to 20, falls in 10 to
        // 30 and gives 2.
        if (ranges[i].first < average && average < ranges[i].second) {
            pet.Quality = static_cast<int>(i) + 1;
            return;
        }
    }
    // Outside every range, as a pairing child can be: the species quality stays.
}

int PetAttriManager::Grade(int qualification) {
    // 19 gives grade 1, 20 gives grade 2, and 95 passes the last bound and gives 7.
    const auto above =
        std::ranges::find_if(GRADE_TOP, [qualification](int top) { return qualification <= top; });
    return static_cast<int>(above - GRADE_TOP.begin()) + 1;
}

void PetAttriManager::GetGiftLevelList() {
    giftLevelList.clear();
    for (const int qualification : giftList) giftLevelList.push_back(Grade(qualification));
}

// Each band of 11 levels has seven rows, one per grade: grade 3 uses row 3 up to level 10, row 10
// from level 11 and row 17 from level 22.
const PetLevelConfig& PetAttriManager::GrowthRow(int grade, int level) {
    return CsvDataMgr::PetLevelTable.Require(grade + GRADES * (level / BAND_LEVELS));
}

// The place in giftLevelList decides what grows: body raises HP, fight attack and magic,
// resistance the defences, dexterity attack speed. It only adds to the fields, so the base values
// must already be in place.
void PetAttriManager::AddAttriById(PetAttri& pet) {
    for (std::size_t i = 0; i < giftLevelList.size() && i < 4; ++i) {
        const PetLevelConfig& row = GrowthRow(giftLevelList[i], pet.Level);
        switch (i) {
            case 0: pet.ItemHP += GetAttrValue(row.HP); break;
            case 1:
                pet.ItemMinATK += GetAttrValue(row.minAttack);
                pet.ItemMaxATK += GetAttrValue(row.maxAttack);
                pet.ItemMaxMagic += GetAttrValue(row.maxMagic);
                pet.ItemMinMagic += GetAttrValue(row.minMagic);
                KeepInOrder(pet.ItemMinATK, pet.ItemMaxATK);
                KeepInOrder(pet.ItemMinMagic, pet.ItemMaxMagic);
                break;
            case 2:
                pet.ItemMaxAdDefence += GetAttrValue(row.maxAdDefence);
                pet.ItemMinAdDefence += GetAttrValue(row.minAdDefence);
                pet.ItemMaxApDefence += GetAttrValue(row.maxApDefence);
                pet.ItemMinApDefence += GetAttrValue(row.minApDefence);
                KeepInOrder(pet.ItemMinAdDefence, pet.ItemMaxAdDefence);
                KeepInOrder(pet.ItemMinApDefence, pet.ItemMaxApDefence);
                break;
            default: {
                // The dexterity row is looked up but none of its columns is read.
                const float tenths = PetDraw::Range(MIN_SPEED_STEP, MAX_SPEED_STEP) * 10.0f;
                // A draw of 0.34 becomes 3.4 tenths, rounds to 3 and adds 0.3, so the speed grows
                // in whole tenths.
                const float step = static_cast<float>(engine::RoundToInt(tenths)) / 10.0f;
                pet.ItemAttackSpeed = std::min(pet.ItemAttackSpeed + step, MAX_ATTACK_SPEED);
                break;
            }
        }
    }
}

int PetAttriManager::GetAttrValue(const IntRange& range) {
    // Averaging two draws favours the middle of the range. Dividing by 2.0 keeps a half for the
    // rounding instead of cutting it off.
    const int a = PetDraw::Range(range.min, range.max + 1);
    const int b = PetDraw::Range(range.min, range.max + 1);
    return engine::RoundToInt((a + b) / 2.0);
}

// Level 14 needs 50 * 196 = 9800 and level 15 needs 2 * 16875 = 33750, so the need jumps where the
// cubic rule starts.
int PetAttriManager::GetMaxEXP(int level) {
    if (level < CUBIC_FROM) return 50 * level * level;
    const float cube = static_cast<float>(50 * level * level * level) / 10.0f;
    return 2 * engine::TruncateToInt(cube);
}

void PetAttriManager::AddEXP(PetAttri& pet, int exp) {
    if (pet.Level >= GlobalConfig::PET_MAX_LEVEL) {
        MessageManager::DialogMessage(LEVEL_FULL);
        return;
    }
    CurMaxExp = GetMaxEXP(pet.Level);
    MessageManager::Add(fmt::format("宠物获得经验： {}   {}/{}", exp, pet.CurExp, CurMaxExp));
    PetUI* view = PetManager::Instance().petUI.Get();
    while (exp > 0) {
        // A level 1 pet with 40 experience that gains 30 passes its need of 50: 20 is carried over
        // to level 2, which needs 200. Reaching exactly 50 does not level up; the pet waits at 50
        // of 50 for its next gain.
        if (pet.CurExp + exp > CurMaxExp) {
            exp = pet.CurExp + exp - CurMaxExp;
            LevelUp(pet, 1);
            // LevelUp leaves CurExp alone, so it is cleared here, after the remainder has been
            // worked out from it.
            pet.CurExp = 0;
            CurMaxExp = GetMaxEXP(pet.Level);
            // The growth table ends soon after the cap: a pet that reaches it keeps no more of the gain.
            if (pet.Level >= GlobalConfig::PET_MAX_LEVEL) exp = 0;
            view = PetManager::Instance().petUI.Get();
            if (view) {
                view->ShowPetAttri(pet);
                view->RefreshExpUI();
            }
        } else {
            pet.CurExp += exp;
            exp = 0;
            if (view) view->UpdateExpAndLevel(pet);
        }
    }
}

int PetAttriManager::GetSexCount(int petId, int sexId) {
    const auto& pets = *PetManager::Instance().pets;
    return static_cast<int>(std::ranges::count_if(pets, [&](const std::shared_ptr<PetAttri>& pet) {
        return pet && pet->ID == petId && pet->Sex == sexId;
    }));
}

int PetAttriManager::GenerateFemamleRatio(int femaleCount, int maleCount) {
    const int lead = femaleCount - maleCount;
    if (lead >= 2) return EVEN_FEMALE_CHANCE + 2 - 2 * lead;
    if (lead <= -2) return EVEN_FEMALE_CHANCE - 2 + 2 * lead;
    return EVEN_FEMALE_CHANCE;
}

int PetAttriManager::GeneratePetSex(int petId) {
    const int chance = GenerateFemamleRatio(GetSexCount(petId, GlobalConfig::FEMALE),
                                            GetSexCount(petId, GlobalConfig::MALE));
    // The roll runs from 0 to 99, so a chance of 50 gives a female on 0 to 49.
    return PetDraw::Range(0, 100) < chance ? GlobalConfig::FEMALE : GlobalConfig::MALE;
}

// An average level of 10 adds 10 HP and 3 to each bound; an average of 2 adds HP only. Both ends
// of a range move by the same amount, so their order holds.
PetAttri& PetAttriManager::DealParentLevel(int parentAveLevel, PetAttri& sonPet) {
    sonPet.ItemHP += parentAveLevel;
    const int third = parentAveLevel / 3;
    for (int* bound : {&sonPet.ItemMinATK, &sonPet.ItemMaxATK, &sonPet.ItemMinMagic, &sonPet.ItemMaxMagic,
                       &sonPet.ItemMinApDefence, &sonPet.ItemMaxApDefence, &sonPet.ItemMinAdDefence,
                       &sonPet.ItemMaxAdDefence}) {
        *bound += third;
    }
    return sonPet;
}

}  // namespace game
