// Whole fights through the real frame loop: waves, loot, the starter equipment, defeat, the rebirth ring,
// a boss, potions, and stops that come while a wave or a death is still under way. After each, every pool
// of fight objects has all its objects back.
#include <typeindex>

#include "GameTest.h"
#include "character/BagItemManager.h"
#include "character/EquipDataManager.h"
#include "character/PlayerDataManager.h"
#include "character/SaveDataManager.h"
#include "config/CsvDataMgr.h"
#include "core/GlobalEvent.h"
#include "core/ReferencePool.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Image.h"
#include "fight/AttackSkills.h"
#include "fight/BuffEntity.h"
#include "fight/CharacterBase.h"
#include "fight/FightControllerBase.h"
#include "fight/FightLineup.h"
#include "fight/FightManager.h"
#include "fight/LootEntity.h"
#include "fight/LuckyDogManager.h"
#include "fight/MeleeActions.h"
#include "fight/MonsterEntity.h"
#include "fight/PetEntity.h"
#include "fight/SupportSkills.h"
#include "platform/Preferences.h"

namespace game {
namespace {

constexpr int MEADOW = 1;  // waves of monster 1000 only, one or two at a time
constexpr int HILLS = 2;   // waves of one to three
constexpr int FIRST_BOSS = 2001;
constexpr double FRAME = 1.0 / 60;

class FightLoop : public test::GameTest {
protected:
    FightLoop() {
        Play("include steps/enter.play\nwait 1");
        for (BagItemAttr& slot : Bag()) slot.clear();
    }

    static FightManager& Manager() { return Object::Find("GameLaunch")->Require<FightManager>(); }
    static ItemSlots& Bag() { return *BagItemManager::Instance().bagItemAttrs; }
    static PlayerData& Player() { return *PlayerDataManager::Instance().playerData; }
    static CharacterBase& Fighter() { return *Manager().mMainFightEntity; }
    static int Count(int id) { return BagItemManager::Instance().GetItemCountInBag(id); }

    // Steps frames until `done` holds; false when `seconds` of game time went by first.
    template <class Done>
    bool StepUntil(double seconds, Done done) {
        for (double waited = 0; waited < seconds; waited += FRAME) {
            if (done()) return true;
            driver.Step();
        }
        return done();
    }

    // The character strikes every monster down at once and cannot be hurt.
    static void MakeMighty() {
        CharacterBase& me = Fighter();
        me.MinATK = me.MaxATK = 99999;
        me.Accurate = 10000;
        me.MaxHP = me.CurHP = 10'000'000;
    }
    // The character never takes a turn within a test.
    static void MakePassive() { Fighter().QuickAttackSpeed = -114; }
    // Nor does it fall.
    static void MakeSafe() {
        MakePassive();
        Fighter().MaxHP = Fighter().CurHP = 10'000'000;
    }

    static void ExpectPoolsBalanced() {
        const std::vector<std::type_index> types = {
            typeid(CharacterBase),     typeid(MonsterEntity),        typeid(PetEntity),
            typeid(BuffEntity),        typeid(LootEntity),           typeid(NormalAttackAction),
            typeid(CloseCombatAction), typeid(PetCloseCombatAction), typeid(JiChuJianShu),
            typeid(CangJianShu),       typeid(XueWuChangKong),       typeid(NiHuoYiJian),
            typeid(ShiHunDaoFa),       typeid(HuiChunDaoFa),         typeid(ZhiLiaoShu),
            typeid(MoFaJieJie)};
        for (const std::type_index type : types) {
            EXPECT_EQ(ReferencePool::Collection(type)->CurrUsingRefCount(), 0) << type.name();
        }
        // None of another type was ever taken.
        EXPECT_EQ(ReferencePool::Count(), static_cast<int>(types.size()));
    }

    static bool AnyEnemyDead() {
        return std::ranges::any_of(Manager().mEnemyGroup, [](const Ref<FightControllerBase>& enemy) {
            return enemy && enemy->mFightEntity && enemy->mFightEntity->IsDead();
        });
    }
};

TEST_F(FightLoop, WavesComeMonstersDieAndTheirLootReachesTheBagUntilTheRetreat) {
    SaveDataManager::Instance().saveData->pets.push_back(
        std::make_shared<PetAttri>(PetAttri{.ID = 3001,
                                            .Name = "笋娃",
                                            .Level = 1,
                                            .IsActive = 1,
                                            .ItemHP = 500,
                                            .ItemMinATK = 1,
                                            .ItemMaxATK = 2,
                                            .ItemAccurate = 20}));
    const int money = Player().Money;
    FightManager& manager = Manager();
    manager.StartFightLogic(MEADOW);
    EXPECT_TRUE(FightManager::mFightLogic);
    EXPECT_EQ(FightManager::mFightType, FightType::Normal);
    EXPECT_EQ(FightManager::mMapID, MEADOW);
    Play("expect Canvas/Fight/Hud/Leave");

    // Nobody strikes in the first two seconds.
    driver.Wait(1.9);
    ASSERT_EQ(manager.mFriendGroup.size(), 2u);
    ASSERT_FALSE(manager.mEnemyGroup.empty());
    EXPECT_EQ(Fighter().CurHP, Fighter().MaxHP);
    for (const auto& enemy : manager.mEnemyGroup) {
        EXPECT_EQ(enemy->mFightEntity->CurHP, enemy->mFightEntity->MaxHP);
        EXPECT_LT(enemy->mPosTag, 6);
    }

    MakeMighty();
    ASSERT_TRUE(StepUntil(60, [&] { return manager.index >= 5; }));
    // Monster 1000 always leaves gold and experience; its third death brought the starter kit.
    EXPECT_GT(Player().Money, money);
    // The kit's weapon; the chicken may have dropped one of its own as well.
    EXPECT_GE(Count(10000), 1);
    EXPECT_EQ(Count(11000), 1);
    EXPECT_EQ(Count(56), 1);
    EXPECT_TRUE(SaveDataManager::Instance().saveData->getStartChickenEquip);
    EXPECT_THAT(Play("print Canvas/Messages/Collapsed/Line"), testing::HasSubstr("获得"));
    // New waves came as the old ones fell.
    ASSERT_TRUE(StepUntil(3, [&] { return !manager.mEnemyGroup.empty(); }));
    EXPECT_TRUE(FightManager::mFightLogic);

    Play("tap \"撤离\"\nhidden Canvas/Fight");
    EXPECT_FALSE(FightManager::mFightLogic);
    EXPECT_EQ(FightManager::mMapID, -1);
    EXPECT_EQ(FightManager::mFightType, FightType::None);
    EXPECT_TRUE(manager.mEnemyGroup.empty());
    EXPECT_TRUE(manager.mFriendGroup.empty());
    EXPECT_EQ(manager.mFightTimeCount, 0);
    ExpectPoolsBalanced();
}

TEST_F(FightLoop, ADefeatCostsATenthOfTheGoldAndOfTheLevelsExperience) {
    Player().Money = 1005;
    Player().CurEXP = 50;
    const int lost = PlayerDataManager::Instance().ComputeMaxEXP() / 10;
    Manager().StartFightLogic(MEADOW);
    driver.Step();
    MakePassive();
    Fighter().CurHP = 1;
    Fighter().Agility = 0;
    ASSERT_TRUE(StepUntil(30, [] { return !FightManager::mFightLogic; }));
    EXPECT_EQ(Player().Money, 905);
    EXPECT_EQ(Player().CurEXP, std::max(50 - lost, 0));
    EXPECT_EQ(Player().Level, 1);
    EXPECT_EQ(Manager().mMainFightEntity, nullptr);
    Play("expect Canvas/Popup/Text 角色已死亡！\nhidden Canvas/Fight");
    ExpectPoolsBalanced();

    // All of the gold there is loses its tenth without wrapping around.
    Player().Money = std::numeric_limits<int>::max();
    Manager().PlayerFail();
    EXPECT_EQ(Player().Money, std::numeric_limits<int>::max() - 214'748'368);
}

TEST_F(FightLoop, ADeathByReflectionEndsTheCharactersOwnTurnThere) {
    Player().Money = 1000;
    FightManager& manager = Manager();
    manager.StartFightLogic(HILLS);
    driver.Wait(1.9);
    MakeMighty();
    Fighter().CurHP = 1;
    for (const auto& enemy : manager.mEnemyGroup) enemy->mFightEntity->ReflectDamage = 1;
    ASSERT_TRUE(StepUntil(5, [] { return !FightManager::mFightLogic; }));
    EXPECT_EQ(Player().Money, 900);
    EXPECT_TRUE(manager.mEnemyGroup.empty());
    ExpectPoolsBalanced();
}

TEST_F(FightLoop, TheRebirthRingBringsTheCharacterBackOnceAndTheFightGoesOn) {
    Player().Level = 20;  // what the ring asks of its wearer
    ItemData ring(GlobalConfig::RingChongSheng);
    ring.Rebirth = 1;
    Bag()[0] = BagItemAttr(ring, 1);
    ASSERT_TRUE(EquipDataManager::Instance().AddEquipment(0));
    ItemData& worn = *EquipDataManager::Instance().GetWorn(static_cast<int>(BodyEquipType::SpecialRings),
                                                           GlobalConfig::RingChongSheng);

    Manager().StartFightLogic(MEADOW);
    driver.Step();
    MakePassive();
    Fighter().CurHP = 1;
    Fighter().Agility = 0;
    ASSERT_TRUE(StepUntil(30, [&] { return worn.Rebirth == 0; }));
    EXPECT_TRUE(FightManager::mFightLogic);
    EXPECT_GT(Fighter().CurHP, 1);

    Fighter().CurHP = 1;
    ASSERT_TRUE(StepUntil(30, [] { return !FightManager::mFightLogic; }));
    ExpectPoolsBalanced();
}

TEST_F(FightLoop, ABossFightStandsTheBossAloneAndEndsWithIt) {
    platform::Preferences::SetInt(FightManager::BOSS_ID_KEY, 0);
    FightManager& manager = Manager();
    manager.StartBossFight(FIRST_BOSS);
    driver.Wait(1);
    ASSERT_EQ(manager.mEnemyGroup.size(), 1u);
    FightControllerBase& boss = *manager.mEnemyGroup[0];
    EXPECT_EQ(boss.mPosTag, 0);
    EXPECT_TRUE(boss.mHeadIconBossFrame->GetObject().IsShown());
    const Object& slots = *manager.mEnemyGroupNodeParent;
    for (int i = 1; i < slots.ChildCount(); ++i) EXPECT_FALSE(slots.Child(i).IsActive());

    MakeMighty();
    ASSERT_TRUE(StepUntil(30, [] { return !FightManager::mFightLogic; }));
    EXPECT_EQ(platform::Preferences::GetInt(FightManager::BOSS_ID_KEY), FIRST_BOSS);
    Play("hidden Canvas/Fight");
    ExpectPoolsBalanced();

    // The next normal fight has its six places back; only a lone monster stands larger.
    manager.StartFightLogic(MEADOW);
    driver.Wait(0.5);
    const bool lone = slots.GetComponent<FightLineup>()->Count() == 1;
    for (int i = 0; i < slots.ChildCount(); ++i) {
        EXPECT_TRUE(slots.Child(i).IsActive());
        EXPECT_EQ(slots.Child(i).transform.localScale.x > 1, lone && i == 0) << i;
    }
    manager.StopFightLogic();
    ExpectPoolsBalanced();
}

TEST_F(FightLoop, AStopAndANewStartWithinTheFadeLeaveTheNewFightWhole) {
    FightManager& manager = Manager();
    // The first cards of a process arrive a frame later: a fight stopped before then places none of them.
    manager.StartFightLogic(MEADOW);
    manager.StopFightLogic();
    driver.Wait(1);
    EXPECT_TRUE(manager.mEnemyGroup.empty());
    EXPECT_TRUE(manager.mFriendGroup.empty());
    for (const Object* slot : manager.mEnemyGroupNodeParent->Children()) EXPECT_EQ(slot->ChildCount(), 0);
    EXPECT_EQ(manager.mFriendlyGroupNodeParent->ChildCount(), 0);
    ExpectPoolsBalanced();

    manager.StartFightLogic(MEADOW);
    driver.Step();
    MakeMighty();
    ASSERT_TRUE(StepUntil(10, AnyEnemyDead));

    // The dead monster's model and card go back to their pools and serve the new fight at once.
    manager.StopFightLogic();
    manager.StartFightLogic(MEADOW);
    MakeSafe();
    driver.Wait(1.5);
    ASSERT_FALSE(manager.mEnemyGroup.empty());
    for (const auto& enemy : manager.mEnemyGroup) {
        ASSERT_TRUE(enemy);
        ASSERT_TRUE(enemy->mFightEntity);
        EXPECT_FALSE(enemy->mFightEntity->IsDead());
        EXPECT_EQ(enemy->mFightEntity->mFightController, enemy);
    }
    ASSERT_EQ(manager.mFriendGroup.size(), 1u);
    EXPECT_EQ(manager.mMainCharactorController, manager.mFriendGroup[0]);

    // A start while a fight runs replaces it; the waves still being spawned for the old one never come.
    manager.SpawmEnemyGroup(HILLS);
    manager.SpawmEnemyGroup(HILLS);
    manager.StartBossFight(FIRST_BOSS);
    MakeSafe();
    driver.Wait(3);
    ASSERT_EQ(manager.mEnemyGroup.size(), 1u);
    EXPECT_EQ(dynamic_cast<MonsterEntity&>(*manager.mEnemyGroup[0]->mFightEntity).ID, FIRST_BOSS);
    EXPECT_EQ(manager.mFriendGroup.size(), 1u);
    manager.StopFightLogic();
    ExpectPoolsBalanced();
}

TEST_F(FightLoop, MonstersThatFindNoPlaceGoBackToTheirPools) {
    FightManager& manager = Manager();
    manager.StartFightLogic(HILLS);
    driver.Step();
    MakeSafe();
    for (int wave = 0; wave < 8; ++wave) manager.SpawmEnemyGroup(HILLS);
    driver.Wait(1.9);
    EXPECT_EQ(manager.mEnemyGroup.size(), 6u);
    EXPECT_EQ(ReferencePool::Collection(typeid(MonsterEntity))->CurrUsingRefCount(), 6);
    manager.StopFightLogic();
    ExpectPoolsBalanced();
}

// Quitting mid-fight closes the menu scene, whose interface goes before the object that runs the fight.
TEST_F(FightLoop, ASceneClosedMidFightGivesEveryFighterBack) {
    Manager().StartFightLogic(HILLS);
    driver.Step();
    MakeSafe();
    driver.Wait(3);
    ASSERT_GT(ReferencePool::Collection(typeid(MonsterEntity))->CurrUsingRefCount(), 0);
    engine::Stage::Get().DestroyAll(false);
    ExpectPoolsBalanced();
}

TEST_F(FightLoop, PotionsAreDrunkBelowTheirThresholdsAndByEvent) {
    auto& assistant = LuckyDogManager::Instance();
    assistant.luckyDogData->isAutoDrink = true;
    assistant.HPList = {{{0.3f, 10}, {0.5f, 30}}};
    Bag()[0] = BagItemAttr(ItemData(10), 3);
    Bag()[1] = BagItemAttr(ItemData(30), 3);
    Bag()[2] = BagItemAttr(ItemData(31), 3);
    FightManager& manager = Manager();
    manager.StartFightLogic(MEADOW);
    driver.Step();
    MakePassive();
    Fighter().MaxHP = 10'000;
    Fighter().CurHP = 2'500;

    // The first check, a second in: both rules see 25 % and both drink.
    driver.Wait(1.1);
    for (const auto& enemy : manager.mEnemyGroup) enemy->mFightEntity->QuickAttackSpeed = -114;
    EXPECT_EQ(Count(10), 2);
    EXPECT_EQ(Count(30), 2);
    EXPECT_EQ(Fighter().CurHP, 2'500 + 30 + 120);

    // 1#150#150#4: a gain now and one a second later, within the quiet start.
    const int before = Fighter().CurHP;
    GlobalEvent::DispatchEvent(EventDefine::USEMEDICINE, {31});
    driver.Wait(0.3);
    GlobalEvent::DispatchEvent(EventDefine::USEMEDICINE, {31});
    EXPECT_EQ(Count(31), 2);
    EXPECT_EQ(Fighter().CurHP, before + 150);
    driver.Wait(0.75);
    EXPECT_EQ(Fighter().CurHP, before + 300);

    // A potion without a use type is not drunk, nor taken from the bag.
    Bag()[3] = BagItemAttr(ItemData(56), 1);
    manager.UseMedicine(56);
    EXPECT_EQ(Count(56), 1);
    manager.StopFightLogic();
    ExpectPoolsBalanced();
}

}  // namespace
}  // namespace game
