// The rules that give a pet its numbers: a new pet takes its name and base attributes from its species,
// draws four qualifications, gets a quality from them and a sex that leans against the sex most common in
// its species, and every level adds increments drawn from the growth table by the grades of those
// qualifications. Experience comes to the battle pet only. Every build and every level-up saves the game.
//
// A static class: the working values of a build live in statics, so builds must not interleave (nothing
// starts one build inside another). Everything runs on the main thread.
#pragma once

#include <array>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

struct PetAttri;
struct PetConfig;
struct PetLevelConfig;
struct IntRange;

// The quality of a pet; the screen's filter index is this value. No pet gets `red`.
enum class EnumElfQuality { all = 0, white = 1, green = 2, blue = 3, purple = 4, gold = 5, red = 6 };

class PetAttriManager {
public:
    PetAttriManager() = delete;

    // Qualification draws: per cent below which each of the five ranges is taken (80, 10, 5, 4, 1).
    static constexpr std::array<int, 4> GIFT_RANGE_ROLL{79, 89, 94, 98};
    // The highest qualification of each grade 1 to 6; above the last is grade 7.
    static constexpr std::array<int, 6> GRADE_TOP{19, 39, 59, 79, 89, 94};
    static constexpr int GRADES = 7;
    static constexpr int BAND_LEVELS = 11;
    static constexpr float MIN_SPEED_STEP = 0.1f, MAX_SPEED_STEP = 0.8f;
    static constexpr float MAX_ATTACK_SPEED = 20;
    static constexpr int EVEN_FEMALE_CHANCE = 50;

    // levelUp 0 or less builds a new pet of the species in `ID`; above 0 raises the level by levelUp with one
    // set of increments. Saves the game either way.
    static PetAttri& RebuildPetAttri(PetAttri& petAttri, int levelUp);
    static void LevelUp(PetAttri& pet, int i) { RebuildPetAttri(pet, i); }
    // Gives experience with its level-ups. A pet stops at the level cap; what a gain holds beyond it is lost.
    static void AddEXP(PetAttri& pet, int exp);
    static int GetMaxEXP(int level);

    static int GeneratePetSex(int petId);
    static int GetSexCount(int petId, int sexId);
    static int GenerateFemamleRatio(int femaleCount, int maleCount);
    // The pairing bonus of the parents' average level.
    static PetAttri& DealParentLevel(int parentAveLevel, PetAttri& sonPet);

    // The steps of a build.
    static void GeneratePetAttr(PetAttri& pet);
    static void ParseAttributeStr(const PetConfig& row, PetAttri& pet);
    static void GeneratePetGiftAttr(PetAttri& pet);
    static const std::array<std::pair<int, int>, 5>& GetGiftVaslueList(int petQualifications);
    static void GeneratePetQuality(PetAttri& pet);
    static void GetGiftLevelList();
    static void AddAttriById(PetAttri& pet);
    static int GetAttrValue(const IntRange& range);

    // The four qualifications of the pet being built, body, fight, resistance, dexterity; and their grades.
    static inline std::vector<int> giftList;
    static inline std::vector<int> giftLevelList;
    // The experience needed for the level of the pet last given some.
    static inline int CurMaxExp = 0;
    static const std::map<int, std::array<std::pair<int, int>, 5>> GiftGenerateInfo;

private:
    static void RebuildPetGiftAttrs(PetAttri& pet, int levelUp);
    static int Grade(int qualification);
    static const PetLevelConfig& GrowthRow(int grade, int level);
};

}  // namespace game
