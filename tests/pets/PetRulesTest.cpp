// The pet rules against their worked numbers: growth and experience, the sex lean, capture values, and the
// child of a pairing. Draws are scripted where a number depends on them; the tables are small ones of the
// test's own, whose growth rows give each id's own number so that the row a level reads shows.
#include <gmock/gmock.h>

#include "character/PetAttri.h"
#include "character/SaveDataManager.h"
#include "config/CsvDataMgr.h"
#include "pets/CaptureRules.h"
#include "pets/PairngManager.h"
#include "pets/PetAttriManager.h"
#include "pets/PetDraw.h"
#include "pets/PetManager.h"
#include "support/EngineTest.h"

namespace game {
namespace {

constexpr int WHITE = 3001, BLUE = 3003, GOLD = 3005;

class PetRules : public test::EngineTest {
protected:
    PetRules() {
        CsvDataMgr::PetTable = PetTable(
            "id,name,quality,catchCoefficient,time,attribute,fightAttribute\n"
            "3001,笋娃,1,60,5,10#50|102#3|101#5|600#1.5|700#16|1100#22|9999#7,10#240\n"
            "3003,蒲扇蝶,3,30,5,10#45,10#520\n"
            "3005,金蟾,5,10,5,10#90,10#900\n");
        std::string growth =
            "id,qualifications,levelInterval,HP,maxAttack,maxMagic,minAttack,minMagic,"
            "maxAdDefence,maxApDefence,minAdDefence,minApDefence,attackSpeed\n";
        for (int id = 1; id <= 21; ++id) {
            const std::string same = std::to_string(id) + "#" + std::to_string(id);
            growth += std::to_string(id) + ",1,0#10";
            for (int column = 0; column < 9; ++column) growth += "," + same;
            growth += ",\n";
        }
        CsvDataMgr::PetLevelTable = PetlevelTable(growth);
        PetManager::Instance().InitPetData();
    }
    ~PetRules() override {
        PetDraw::script.clear();
        PetManager::Instance().pets->clear();
        CsvDataMgr::Unload();
    }

    static PetAttri Pet(int id, int level, std::vector<int> gifts) {
        PetAttri pet;
        pet.ID = id;
        pet.Level = level;
        pet.QualificationBody = gifts.at(0);
        pet.QualificationFight = gifts.at(1);
        pet.QualificationResistance = gifts.at(2);
        pet.QualificationDexterity = gifts.at(3);
        return pet;
    }
    static void List(int id, int females, int males) {
        auto& pets = *PetManager::Instance().pets;
        for (int i = 0; i < females + males; ++i) {
            auto pet = std::make_shared<PetAttri>(Pet(id, 1, {0, 0, 0, 0}));
            pet->Quality = 1;
            pet->Sex = i < females ? 0 : 1;
            pets.push_back(pet);
        }
    }
};

TEST_F(PetRules, ANewPetTakesItsSpeciesDrawsItsQualificationsAndGetsItsFirstIncrements) {
    // Sex 10 (female at 50 %); four times range roll 0 and value 35; then level 1's increments.
    PetDraw::script = {10, 0, 35, 0, 35, 0, 35, 0, 35};
    PetAttri pet;
    pet.ID = BLUE;
    PetAttriManager::RebuildPetAttri(pet, 0);
    EXPECT_EQ(pet.Name, "蒲扇蝶");
    EXPECT_EQ(pet.Level, 1);
    EXPECT_EQ(pet.Sex, 0);
    EXPECT_EQ(pet.QualificationBody, 35);
    EXPECT_EQ(pet.QualificationDexterity, 35);
    // A species of quality 3 averaging 35 lies in range 0 (20, 40): quality 1.
    EXPECT_EQ(pet.Quality, 1);
    // Grade 2 at level 1 reads row 2 of the first band.
    EXPECT_EQ(pet.ItemHP, 45 + 2);
    EXPECT_EQ(pet.ItemMinATK, 2);
    EXPECT_EQ(pet.ItemMaxApDefence, 2);
    EXPECT_GE(pet.ItemAttackSpeed, 0.1f);
    EXPECT_LE(pet.ItemAttackSpeed, 0.8f);

    // The base attack speed 1.5 is stored cut to 1; an unknown code is ignored.
    PetAttri sprout;
    sprout.ID = WHITE;
    PetAttriManager::GeneratePetAttr(sprout);
    EXPECT_EQ(sprout.ItemAttackSpeed, 1.0f);
    EXPECT_EQ(sprout.ItemAgility, 22);
}

TEST_F(PetRules, QualityAndGradesFollowTheirBounds) {
    const struct {
        int species, average, quality;
    } cases[] = {{GOLD, 40, 5}, {GOLD, 41, 1}, {BLUE, 45, 2}, {BLUE, 75, 5}, {BLUE, 85, 3}};
    for (const auto& c : cases) {
        PetAttri pet = Pet(c.species, 1, {c.average, c.average, c.average, c.average});
        pet.Quality = CsvDataMgr::PetTable.Require(c.species).quality;
        PetAttriManager::GeneratePetQuality(pet);
        EXPECT_EQ(pet.Quality, c.quality) << c.species << " averaging " << c.average;
    }
    PetAttriManager::giftList = {19, 20, 94, 95};
    PetAttriManager::GetGiftLevelList();
    EXPECT_THAT(PetAttriManager::giftLevelList, testing::ElementsAre(1, 2, 6, 7));
}

TEST_F(PetRules, ALevelUpReadsTheBandOfItsNewLevelAndCapsTheAttackSpeed) {
    PetAttri pet = Pet(WHITE, 9, {10, 10, 10, 10});
    // Row 1's ranges are 1#1: eighteen draws of 1, then the attack speed's.
    PetDraw::script.assign(18, 1.0f);
    PetDraw::script.push_back(0.25f);
    PetAttriManager::LevelUp(pet, 1);
    EXPECT_EQ(pet.Level, 10);
    EXPECT_EQ(pet.ItemHP, 1);  // row 1
    // Halves of a tenth go to the even neighbour: 0.25 adds 0.2.
    EXPECT_FLOAT_EQ(pet.ItemAttackSpeed, 0.2f);
    pet.ItemAttackSpeed = 19.9f;
    PetDraw::script.clear();
    PetAttriManager::LevelUp(pet, 1);
    EXPECT_EQ(pet.Level, 11);
    EXPECT_EQ(pet.ItemHP, 1 + 8);  // the increments of reaching 11 come from the second band
    EXPECT_EQ(pet.ItemMinATK, 1 + 8);
    EXPECT_LE(pet.ItemAttackSpeed, 20.0f);
    pet.ItemAttackSpeed = 20;
    PetAttriManager::LevelUp(pet, 1);
    EXPECT_EQ(pet.ItemAttackSpeed, 20.0f);
}

TEST_F(PetRules, ABoundThatOutgrowsItsOtherEndLeavesTheRangeInOrder) {
    // Every bound draws for itself: here each minimum gets 1 and each maximum 0, on a pet with no base.
    // In draw order: life; min and max attack, max and min magic; max and min defence, max and min
    // magic defence; the attack speed.
    PetAttri pet = Pet(WHITE, 1, {10, 10, 10, 10});
    PetDraw::script = {0, 0, 1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0.1f};
    PetAttriManager::LevelUp(pet, 1);
    const std::pair<int, int> ranges[] = {{pet.ItemMinATK, pet.ItemMaxATK},
                                          {pet.ItemMinMagic, pet.ItemMaxMagic},
                                          {pet.ItemMinAdDefence, pet.ItemMaxAdDefence},
                                          {pet.ItemMinApDefence, pet.ItemMaxApDefence}};
    for (const auto& [low, high] : ranges) {
        EXPECT_EQ(low, 0);
        EXPECT_EQ(high, 1);
    }
}

TEST_F(PetRules, ValuesAverageTwoDrawsHalfToEven) {
    PetDraw::script = {3, 4, 2, 3};
    EXPECT_EQ(PetAttriManager::GetAttrValue({3, 4}), 4);
    EXPECT_EQ(PetAttriManager::GetAttrValue({2, 3}), 2);
}

TEST_F(PetRules, ExperienceNeedsAndGains) {
    const std::pair<int, int> needs[] = {{1, 50},     {10, 5000},   {14, 9800},  {15, 33750},
                                         {20, 80000}, {29, 243890}, {30, 270000}};
    for (const auto& [level, need] : needs) EXPECT_EQ(PetAttriManager::GetMaxEXP(level), need) << level;

    PetAttri pet = Pet(WHITE, 14, {50, 50, 50, 50});
    pet.CurExp = 9700;
    PetAttriManager::AddEXP(pet, 100);
    EXPECT_EQ(pet.Level, 14);
    EXPECT_EQ(pet.CurExp, 9800);
    PetAttriManager::AddEXP(pet, 1);
    EXPECT_EQ(pet.Level, 15);
    EXPECT_EQ(pet.CurExp, 1);
    EXPECT_EQ(PetAttriManager::CurMaxExp, 33750);
    PetAttriManager::AddEXP(pet, 0);
    EXPECT_EQ(pet.CurExp, 1);

    // One gain worth several levels raises them all, each with its increments.
    PetAttri young = Pet(WHITE, 1, {0, 0, 0, 0});
    PetAttriManager::AddEXP(young, 50 + 200 + 1);
    EXPECT_EQ(young.Level, 3);
    EXPECT_EQ(young.CurExp, 1);
    EXPECT_EQ(young.ItemHP, 2);
}

TEST_F(PetRules, AGainStopsAtTheLevelCapAndDropsTheRest) {
    PetAttri pet = Pet(WHITE, 29, {50, 50, 50, 50});
    PetAttriManager::AddEXP(pet, 10'000'000);
    EXPECT_EQ(pet.Level, 30);
    EXPECT_EQ(pet.CurExp, 0);
    const int hp = pet.ItemHP;
    PetAttriManager::AddEXP(pet, 10'000'000);
    EXPECT_EQ(pet.Level, 30);
    EXPECT_EQ(pet.CurExp, 0);
    EXPECT_EQ(pet.ItemHP, hp);
}

TEST_F(PetRules, TheSexLeansAgainstTheSexThatLeads) {
    EXPECT_EQ(PetAttriManager::GenerateFemamleRatio(3, 0), 46);
    EXPECT_EQ(PetAttriManager::GenerateFemamleRatio(0, 3), 42);
    EXPECT_EQ(PetAttriManager::GenerateFemamleRatio(0, 2), 44);
    EXPECT_EQ(PetAttriManager::GenerateFemamleRatio(1, 0), 50);
    List(WHITE, 3, 0);
    List(BLUE, 0, 5);  // another species does not count
    PetDraw::script = {45, 46};
    EXPECT_EQ(PetAttriManager::GeneratePetSex(WHITE), 0);
    EXPECT_EQ(PetAttriManager::GeneratePetSex(WHITE), 1);
}

TEST_F(PetRules, CaptureValuesMatchTheWorkedNumbers) {
    const int big = 1'000'000;
    EXPECT_TRUE(CaptureRules::AboveHalf(100, 100));
    EXPECT_NEAR(CaptureRules::CaptureValue(1, 1, 100, 100), 11.16f, 0.01f);
    EXPECT_FALSE(CaptureRules::AboveHalf(50, 100));
    EXPECT_NEAR(CaptureRules::CaptureValue(1, 1, 50, 100), 273.3f, 0.1f);
    EXPECT_NEAR(CaptureRules::CaptureValue(1, 1, 1, big), 310.5f, 0.1f);
    EXPECT_GT(CaptureRules::CaptureValue(700, 1, 50, 100), 1000.0f);
    EXPECT_FLOAT_EQ(CaptureRules::EscapeValue(30, 10, 20), 40.0f);
    EXPECT_FLOAT_EQ(CaptureRules::EscapeValue(30, 25, 20), 45.0f);
    EXPECT_EQ(CaptureRules::BallCoefficient(1, 0), 1.5f);
    EXPECT_EQ(CaptureRules::BallCoefficient(2, 0), 2.0f);
    EXPECT_EQ(CaptureRules::BallCoefficient(3, 2.5), 700.0f);
    EXPECT_EQ(CaptureRules::BallCoefficient(3, 3.5), 1.0f);
    EXPECT_LT(CaptureRules::BallCoefficient(4, 0), 0.0f);
}

TEST_F(PetRules, AChildsQualificationIsDrawnAroundTheBetterParent) {
    const struct {
        int roll, low, high;
    } ranges[] = {{0, 90, 110},  {49, 90, 110}, {50, 70, 110}, {79, 70, 110},
                  {80, 90, 120}, {98, 90, 120}, {99, 90, 149}};
    for (const auto& range : ranges) {
        int least = 1000, most = 0;
        for (int i = 0; i < 3000; ++i) {
            PetDraw::script = {static_cast<float>(range.roll)};
            const int value = PairngManager::GetAverage(60, 90);
            least = std::min(least, value);
            most = std::max(most, value);
        }
        EXPECT_EQ(least, range.low) << "roll " << range.roll;
        EXPECT_EQ(most, range.high) << "roll " << range.roll;
    }
    PetDraw::script = {99};
    EXPECT_EQ(PairngManager::GetAverage(0, 70), 70);
}

TEST_F(PetRules, AChildStartsAtLevelOneWithItsParentsBonus) {
    PetAttri father = Pet(BLUE, 20, {70, 70, 70, 70});
    PetAttri mother = Pet(BLUE, 25, {80, 80, 80, 80});
    // Each qualification: roll 50 (80 - 26 to 80 + 26), then 75; then the sex.
    PetDraw::script = {50, 75, 50, 75, 50, 75, 50, 75, 10};
    const std::shared_ptr<PetAttri> child = PairngManager::Breed(father, mother);
    EXPECT_EQ(child->ID, BLUE);
    EXPECT_EQ(child->Level, 1);
    EXPECT_EQ(child->QualificationFight, 75);
    EXPECT_EQ(child->Sex, 0);
    // A quality-3 species averaging 75 lies in range 4 (60, 80): quality 5.
    EXPECT_EQ(child->Quality, 5);
    // Grade 4 reads row 4; the average level 22 adds 22 to life and 7 to each bound.
    EXPECT_EQ(child->ItemHP, 45 + 4 + 22);
    EXPECT_EQ(child->ItemMinATK, 4 + 7);
    EXPECT_EQ(child->ItemMaxAdDefence, 4 + 7);
}

}  // namespace
}  // namespace game
