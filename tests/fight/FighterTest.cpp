/*
 * Checks how pooled monster and pet models take their numbers from table rows, records or written
 * columns, and which of a monster's drops are really sent. The fixture swaps in a small monster
 * table and routes the loot event to a log, so a call of Loot is judged by the payloads that
 * arrive there. Loot also depends on two singletons, the bless multiplier and the assistant's
 * filter record, which the fixture resets after a test. Models come from a shared pool, so the
 * tests give back what they acquire.
 */
#include "FightTest.h"
#include "character/PetAttri.h"
#include "fight/LuckyDogManager.h"
#include "screens/BlessManager.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

class Fighters : public FightTest {
protected:
    static constexpr int LOOTER = 104, LOOT_BOSS = 105;

    Fighters() {
        // A drop is written id#count#rate: 10#2#10 is two of item 10 at rate 10.
        CsvDataMgr::MonsterTable = MonsterTable(
            "IDX,Name,type,Lvl,damage,attribute,drop\n"
            "100,狼,0,3,0,10#100|101#30|102#20|401#5|402#5|600#8|904#0.5|1200#2,10#2#10\n"
            "101,王,1,9,0,10#500|904#1|101#9|102#9,\n"
            "104,贼,0,3,0,10#10,10#1#2|1#5#1|13000#1#1|10000#1#1\n"
            "105,首,1,3,0,10#10,10#1#1|1#3#1\n");
        // The bag would take the loot; here it is only counted.
        GlobalEvent::RemoveEvent(EventDefine::ENEMYLOOT);
        // Members are built before the constructor body runs, so loot already exists when it is
        // bound here.
        GlobalEvent::AddEvent(EventDefine::ENEMYLOOT, {loot, &EventLog::Take});
        LuckyDogManager::Instance().luckyDogData = std::make_shared<LuckyDogData>();
    }
    ~Fighters() override {
        BlessManager::Instance().blessMultiply = 1;
        LuckyDogManager::Instance().luckyDogData = std::make_shared<LuckyDogData>();
    }
    // The caller must give the model back, by releasing it or by freeing the controller it was
    // placed under, or the pool counts no longer balance.
    static std::shared_ptr<MonsterEntity> Make(int id) {
        auto model = ReferencePool::Acquire<MonsterEntity>();
        model->MonsterInfoUpdate(id);
        return model;
    }
    static std::vector<int> Ids(const EventArgs& loot) {
        std::vector<int> ids;
        for (const std::any& entry : loot) ids.push_back(std::any_cast<const BagItemAttr&>(entry).ItemId);
        return ids;
    }

    EventLog loot{EventDefine::ENEMYLOOT}, notices{EventDefine::NOTICEINFO};
};

TEST_F(Fighters, AMonsterTakesItsRowAndNothingOfItsLastUse) {
    // With no idle models left in the pool, the wolf released below is the one that the next
    // acquire must return. Another idle model would make the comparison of the two pointers fail.
    ReferencePool::Collection(typeid(MonsterEntity))->RemoveAll();
    auto wolf = Make(MONSTER);
    EXPECT_EQ(wolf->ID, MONSTER);
    EXPECT_EQ(wolf->mEntityType, 0);
    EXPECT_EQ(wolf->mFightEntityType, FightEntityType::Monster);
    EXPECT_EQ(wolf->CurHP, 100);
    EXPECT_EQ(wolf->MaxHP, 100);
    EXPECT_EQ(wolf->MaxATK, 30);
    EXPECT_EQ(wolf->MinATK, 20);
    EXPECT_EQ(wolf->AttackSpeed, 8);
    EXPECT_EQ(wolf->CriticalHit, 0);  // a written 0.5 is cut to 0
    // The row writes 1200#2 and the model holds a hundred times that.
    EXPECT_EQ(wolf->MoveSpeed, 200);
    EXPECT_NE(dynamic_cast<CloseCombatAction*>(wolf->mNorAtkAction.get()), nullptr);
    EXPECT_FALSE(wolf->mSkillInfo);
    FightEntity* const model = wolf.get();
    ReferencePool::Release(wolf);

    // The same pooled model as a boss: every number its row leaves out is 0, not the wolf's.
    auto king = Make(BOSS);
    ASSERT_EQ(king.get(), model);
    EXPECT_EQ(king->mEntityType, 1);
    EXPECT_EQ(king->CriticalHit, 1);
    EXPECT_EQ(king->MoveSpeed, 0);
    EXPECT_EQ(king->MinAdDefence, 0);
    EXPECT_EQ(king->AttackSpeed, 0);
    FightControllerBase& boss = Place(king, ControllerType::Monster, 0);
    FightControllerBase& hero = Player();
    Plain(Model(hero));
    king->CreateDamage(10, hero, DamageType::PhysicalDamage);
    Step();
    // The king's critical value of 1 shows in the fight too: the 10 is announced as a critical 12.
    // With the wolf's 0 left in place this text would not come.
    EXPECT_THAT(Queued(hero), ElementsAre("<color=#FFE072>暴击-12</color>"));
    boss.free(true);
    hero.free(true);
    ExpectPoolsBalanced();
}

TEST_F(Fighters, PetsFightWithTheirRowOrTheirRecord) {
    auto pet = ReferencePool::Acquire<PetEntity>();
    EXPECT_EQ(pet->mFightEntityType, FightEntityType::Elf);
    EXPECT_NE(dynamic_cast<PetCloseCombatAction*>(pet->mNorAtkAction.get()), nullptr);
    pet->EFightlfInfoUpdate(PET);
    EXPECT_EQ(pet->ID, PET);
    EXPECT_EQ(pet->mEntityType, 2);
    EXPECT_EQ(pet->MaxHP, 80);
    EXPECT_EQ(pet->MaxATK, 12);
    EXPECT_EQ(pet->MinATK, 10);

    PetAttri record{
        .ID = 7, .ItemHP = 300, .ItemMP = 40, .ItemMaxATK = 25, .ItemAgility = 6, .ItemLifeSteal = 9};
    // Set apart from ItemLifeSteal, so the 9 expected below proves which of the two fields the
    // model takes.
    record.LifeSteal = 99;
    record.BreakArmor = 0.5f;
    record.QuickAttackSpeed = 50;
    record.CriticalHit = 0.25f;
    pet->EFightlfInfoUpdate(record);
    EXPECT_EQ(pet->ID, 7);
    EXPECT_EQ(pet->CurHP, 300);
    EXPECT_EQ(pet->MaxMP, 40);
    EXPECT_EQ(pet->MaxATK, 25);
    EXPECT_EQ(pet->Agility, 6);
    EXPECT_EQ(pet->LifeSteal, 9);
    EXPECT_EQ(pet->CriticalHit, 0.25f);
    // The record's 0.5 and 50 do not reach these two fields, while its critical 0.25 arrives
    // uncut.
    EXPECT_EQ(pet->BreakArmor, 0);
    EXPECT_EQ(pet->QuickAttackSpeed, 0);

    pet->ECatchlfInfoUpdate(PET);
    EXPECT_EQ(pet->mEntityType, 4);
    EXPECT_EQ(pet->MaxHP, 60);
    EXPECT_EQ(pet->Agility, 3);

    // A written column: later entries win, decimals are cut, unknown and item codes are passed over.
    pet->ElfInfoUpdate(std::string_view("10#50.9|904#1.9|1300#5|601#9|1201#2|10#70|bad"));
    // Code 10 comes twice: 50.9 is replaced by 70.
    EXPECT_EQ(pet->MaxHP, 70);
    EXPECT_EQ(pet->CriticalHit, 1);
    EXPECT_EQ(pet->AttackRange, 600);
    EXPECT_EQ(pet->QuickAttackSpeed, 0);
    ReferencePool::Release(pet);
    ExpectPoolsBalanced();
}

TEST_F(Fighters, DropsFallOneTimeInRateLessOne) {
    constexpr int TRIES = 1800;
    auto wolf = Make(MONSTER);
    for (const float bless : {1.0f, 1.5f}) {
        BlessManager::Instance().blessMultiply = bless;
        // The upper bound of Range is exclusive, so rate 10 hits once in 9. A bless of 1.5 turns
        // 10 into 6.67, taken as 7, which hits once in 6.
        const int bound = bless == 1 ? 10 : 7;
        loot.payloads.clear();
        engine::Random::Seed(21);
        for (int i = 0; i < TRIES; ++i) wolf->Loot();
        // A twin with the same seed repeats the draws. The counts agree only as long as Loot draws
        // exactly once for this one drop.
        engine::Generator twin(21);
        int expected = 0;
        for (int i = 0; i < TRIES; ++i) expected += twin.Range(1, bound) == 1;
        EXPECT_EQ(static_cast<int>(loot.payloads.size()), expected);
        // About 200 and 300 hits in 1800 tries; 0.02 allows 36 either way.
        EXPECT_NEAR(static_cast<double>(expected) / TRIES, 1.0 / (bound - 1), 0.02);
    }
    // The log was cleared before the second pass, so this is a drop made under the bless of 1.5.
    const auto& potion = std::any_cast<const BagItemAttr&>(loot.payloads[0].at(0));
    EXPECT_EQ(potion.ItemId, 10);
    EXPECT_EQ(potion.ItemCount, 2);
    EXPECT_EQ(potion.onlyKey, "10");
    ReferencePool::Release(wolf);
}

TEST_F(Fighters, TheAssistantsListsKeepDropsLying) {
    auto thief = Make(LOOTER);
    auto chief = Make(LOOT_BOSS);
    LuckyDogData& settings = *LuckyDogManager::Instance().luckyDogData;
    // Rates of 1 and 2 always fall, also in the bless window.
    BlessManager::Instance().blessMultiply = 1.5f;
    // A limit this low lets the necklace through, so all four drops arrive in the order of the
    // row.
    settings.luckyNecklaceFilter = -1000;
    thief->Loot();
    ASSERT_EQ(loot.payloads.size(), 1);
    EXPECT_THAT(Ids(loot.payloads[0]), ElementsAre(10, 1, 13000, 10000));
    // Goods that stack use their id as key, as the potion's "10" above; equipment gets a key of
    // its own, made of the id, two pairs of digits and six more digits.
    EXPECT_THAT(std::any_cast<const BagItemAttr&>(loot.payloads[0][3]).onlyKey,
                MatchesRegex(R"(10000_[0-9][0-9]:[0-9][0-9]_\$[0-9]{6})"));
    EXPECT_EQ(std::any_cast<const BagItemAttr&>(loot.payloads[0][1]).ItemCount, 5);

    // A necklace with too little luck is left lying; other equipment is not.
    settings.luckyNecklaceFilter = 1000;
    settings.onlineFilter = {10};
    thief->Loot();
    EXPECT_THAT(Ids(loot.payloads[1]), ElementsAre(1, 10000));
    EXPECT_THAT(notices.payloads, IsEmpty());
    // A boss tells what it left lying.
    chief->Loot();
    EXPECT_THAT(Ids(loot.payloads[2]), ElementsAre(1));
    ASSERT_EQ(notices.payloads.size(), 1);
    EXPECT_EQ(std::any_cast<std::string>(notices.payloads[0].at(0)), "<color=#808080>已丢弃:药</color>");
    // Nothing falls: nothing is sent.
    settings.onlineFilter = {10, 1};
    // Both of the boss's drops are now on the list, so the log stays at three payloads; an empty
    // one would have made it four.
    chief->Loot();
    EXPECT_EQ(loot.payloads.size(), 3);
    ReferencePool::Release(thief);
    ReferencePool::Release(chief);
}

}  // namespace
}  // namespace game
