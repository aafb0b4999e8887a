/*
 * Checks how fighters choose an action and what each skill does to health, mana, cooldowns and
 * buffs. A test places a hero and monsters, sets plain numbers so that damage can be worked out by
 * hand, and then either asks the model which action it would take or carries one out directly. The
 * groups friends and enemies are handed to each action and decide whom it can reach. Plain leaves
 * a fighter with 1000 health and 100 mana unless told otherwise, and most expectations count down
 * from there. Chance is either ruled out by the numbers or pinned by a seed.
 */
#include "FightTest.h"

namespace game {
namespace {

using testing::ElementsAre;

class Actions : public FightTest {
protected:
    // The character with every skill at `level`, its numbers plain, against monsters in the given slots.
    // It hides only GoogleTest's trap for a misspelt SetUp, which takes no arguments.
    // NOLINTNEXTLINE(clang-diagnostic-overloaded-virtual)
    FightControllerBase& Setup(int level, std::initializer_list<int> tags) {
        std::map<int, int> levels;
        // These ids are the whole range that a test may look up with Skill, so a skill outside it
        // would not be there.
        for (int id = 201; id <= 207; ++id) levels[id] = level;
        FightControllerBase& hero = Player(levels);
        Plain(Model(hero));
        for (const int tag : tags) Plain(Model(Monster(MONSTER, tag)));
        return hero;
    }
    FightControllerBase& Enemy(int index) const { return *enemies.at(index); }
    // Calls the action without asking GetAction, so neither a running cooldown nor the order of
    // choice holds it back. The time of 10 is what an action records as its last use.
    static void Strike(ActionBase& action, int level, FightControllerBase& actor, FightControllerBase& target,
                       const FightGroup& mine, const FightGroup& theirs, float now = 10) {
        action.Action(now, level, actor, target, mine, theirs);
    }
};

TEST_F(Actions, TheSkillIsTheMostUrgentOneThatIsReady) {
    FightControllerBase& hero = Setup(1, {0});
    FightEntity& model = Model(hero);
    auto& skills = *model.mSkillInfo;
    const auto choose = [&](float now) {
        return model.GetAction(now, hero, Enemy(0), friends, enemies)->SkillID;
    };
    EXPECT_EQ(choose(10), GlobalConfig::MOFAJIEJIE);
    // A barrier in effect is not raised again.
    Skill<MoFaJieJie>(model)->InEffect = 1;
    EXPECT_EQ(choose(10), GlobalConfig::SHIHUNDAOFA);
    // An inactive skill is passed over, and the next in order of urgency takes its place.
    skills[GlobalConfig::SHIHUNDAOFA]->active = 0;
    EXPECT_EQ(choose(10), GlobalConfig::XUEWUCHANGKONG);
    // Cooling down: 3 seconds of fight clock.
    Skill<XueWuChangKong>(model)->LastUsedTime = 8;
    // Two seconds have passed since 8, so the skill is still cooling and the next one is chosen;
    // at 11 the three seconds are over.
    EXPECT_EQ(choose(10), GlobalConfig::CANGJIANSHU);
    EXPECT_EQ(choose(11), GlobalConfig::XUEWUCHANGKONG);
    // Too little mana for all but the free one.
    model.CurMP = 4;
    // NiHuoYiJian costs 5, which 4 does not cover, and the column and row blows cost 10 each.
    EXPECT_EQ(choose(11), GlobalConfig::JICHUJIANSHU);
    skills[GlobalConfig::JICHUJIANSHU]->curLevel = 0;
    // A skill at level 0 counts as not learnt, which leaves the normal attack.
    EXPECT_EQ(choose(11), GlobalConfig::FIGHTERNORMALATK);
    // Monsters have no skills.
    EXPECT_EQ(Model(Enemy(0)).GetAction(10, Enemy(0), hero, enemies, friends), Model(Enemy(0)).mNorAtkAction);
}

TEST_F(Actions, ASkillWithAnActivationRateIsDrawnForEachTurn) {
    FightControllerBase& hero = Player({{GlobalConfig::NIHUOYIJIAN, 1}});
    FightControllerBase& wolf = Monster(MONSTER, 0);
    Plain(Model(hero));
    // The generator below gets the same seed and must see the same draws. This holds as long as
    // GetAction draws exactly one number per call, so an extra draw anywhere in it breaks the
    // comparison.
    engine::Random::Seed(5);
    int chosen = 0;
    for (int i = 0; i < 400; ++i) {
        chosen +=
            Model(hero).GetAction(10, hero, wolf, friends, enemies)->SkillID == GlobalConfig::NIHUOYIJIAN;
    }
    engine::Generator twin(5);
    int expected = 0;
    for (int i = 0; i < 400; ++i) expected += 50 >= twin.Range(1, 100);
    EXPECT_EQ(chosen, expected);
    // Range leaves out its upper end and yields 1 to 99, so a rate of 50 succeeds in 50 of 99
    // cases.
    EXPECT_NEAR(chosen / 400.0, 50.0 / 99, 0.06);
}

TEST_F(Actions, TheAttackIntervalFollowsBothSpeeds) {
    // The base is 1.5 less 0.05 per point of attack speed, kept within 0.5 and 1.5, then divided
    // by 1.15 plus a hundredth of the quick speed. For 8 and 0 that is 1.1 / 1.15; for 10 and 85
    // it is 1.0 / 2.
    const struct {
        float attackSpeed;
        int quick;
        float interval;
    } cases[] = {{8, 0, 1.1f / 1.15f},
                 {0, 0, 1.5f / 1.15f},
                 {30, 0, 0.5f / 1.15f},
                 {-5, 0, 1.5f / 1.15f},
                 {10, 85, 1.0f / 2}};
    MonsterEntity monster;
    // The fight asks through the common model; a monster's own ActionCheck(int) is another, unused rule.
    FightEntity& model = monster;
    for (const auto& c : cases) {
        model.AttackSpeed = c.attackSpeed;
        model.QuickAttackSpeed = c.quick;
        EXPECT_NEAR(model.GetAttackInterval(), c.interval, 1e-5) << c.attackSpeed;
        EXPECT_FALSE(model.ActionCheck(c.interval - 1e-3f));
        EXPECT_TRUE(model.ActionCheck(c.interval + 1e-3f));
    }
}

TEST_F(Actions, MeleeBlowsStrikeTheRangeThroughTheDefence) {
    FightControllerBase& hero = Setup(1, {0});
    FightEntity& wolf = Model(Enemy(0));
    // Armour breaking of 0.5 halves the defence of 30, so 85 gets through instead of 70. A blow
    // weaker than the defence still takes 1, and the largest is capped at 99999.
    const struct {
        int attack, defence;
        float breakArmor;
        int hp;
    } cases[] = {{100, 30, 0, 930}, {100, 30, 0.5f, 915}, {10, 50, 0, 999}, {200000, 0, 0, 1000 - 99999}};
    // Room for the largest blow.
    constexpr int EXTRA = 200000;
    for (const auto& c : cases) {
        // Restores the health for each case, so the losses do not add up.
        Plain(wolf, 1000 + EXTRA);
        Model(hero).MinATK = Model(hero).MaxATK = c.attack;
        Model(hero).BreakArmor = c.breakArmor;
        wolf.MinAdDefence = wolf.MaxAdDefence = c.defence;
        Strike(*Model(hero).mNorAtkAction, 1, hero, Enemy(0), friends, enemies);
        EXPECT_EQ(wolf.CurHP, c.hp + EXTRA) << c.attack << " " << c.defence;
    }

    // Monsters strike by their row's kind: physical, magic, or a token 1 of another kind.
    const struct {
        int monster;
        std::string text;
    } kinds[] = {{MONSTER, "<color=#ff0000>-20</color>"},
                 {MAGE, "<color=#A52FED>-34</color>"},
                 {ODD, "<color=#FF6B00>燃烧-1</color>"}};
    for (const auto& k : kinds) {
        FightControllerBase& foe = Monster(k.monster, 1);
        FightEntity& model = Model(foe);
        model.MinATK = model.MaxATK = 30;
        model.MinMagic = model.MaxMagic = 40;
        // Without critical hits and with full accuracy, the text depends on attack and defence
        // alone.
        model.CriticalHit = 0;
        model.Accurate = 100;
        Plain(Model(hero));
        Model(hero).MinAdDefence = Model(hero).MaxAdDefence = 10;
        Model(hero).MinApDefence = Model(hero).MaxApDefence = 6;
        // Drops what the previous kind left behind, since exactly one text is expected.
        hero.mTextShowQueue.clear();
        Strike(*model.mNorAtkAction, 1, foe, hero, enemies, friends);
        Step();
        EXPECT_THAT(Queued(hero), ElementsAre(k.text));
    }
}

TEST_F(Actions, TheScaledBlowGrowsWithItsLevel) {
    FightControllerBase& hero = Setup(1, {0});
    FightEntity& wolf = Model(Enemy(0));
    auto blow = Skill<NiHuoYiJian>(Model(hero));
    Model(hero).MinATK = Model(hero).MaxATK = 100;
    wolf.MinAdDefence = wolf.MaxAdDefence = 30;
    Strike(*blow, 1, hero, Enemy(0), friends, enemies);
    EXPECT_EQ(wolf.CurHP, 1000 - 170);  // 200 % of 100, less 30
    Strike(*blow, 2, hero, Enemy(0), friends, enemies);
    // The second level strikes with 250 % of 100, less 30.
    EXPECT_EQ(wolf.CurHP, 830 - 220);
    EXPECT_EQ(Model(hero).CurMP, 90);
}

TEST_F(Actions, TheColumnBlowStrikesTheTargetWholeAndTheOthersThroughItsDefence) {
    // Slots 1 and 4 form the column, three apart. The order of the tags is the order of the
    // enemies, so Enemy(0) stands in slot 1 and Enemy(2), in slot 0, is outside it.
    FightControllerBase& hero = Setup(1, {1, 4, 0, 2});
    auto column = Skill<CangJianShu>(Model(hero));
    Model(hero).MinATK = Model(hero).MaxATK = 100;
    for (const auto& enemy : enemies) Model(*enemy).MinAdDefence = Model(*enemy).MaxAdDefence = 40;
    Strike(*column, 1, hero, Enemy(0), friends, enemies);
    EXPECT_EQ(Model(Enemy(0)).CurHP, 900);
    EXPECT_EQ(Model(Enemy(1)).CurHP, 920);  // 100 less 50 % of the target's 40
    EXPECT_EQ(Model(Enemy(2)).CurHP, 1000);
    EXPECT_EQ(Model(hero).CurMP, 90);
    // Alone in its column, the target takes the blow through its defence.
    Strike(*column, 1, hero, Enemy(3), friends, enemies);
    EXPECT_EQ(Model(Enemy(3)).CurHP, 920);

    // A miss has cost the mana and started the cooldown.
    Model(Enemy(0)).Agility = 100000;
    Model(hero).Accurate = 0;
    engine::Random::Seed(3);
    // Clears the time left by the earlier strikes, so that the 20 below can come from the miss
    // alone.
    column->LastUsedTime = 0;
    Strike(*column, 1, hero, Enemy(0), friends, enemies, 20);
    EXPECT_EQ(Model(Enemy(0)).CurHP, 900);
    // Three strikes at 10 each, the missed one included.
    EXPECT_EQ(Model(hero).CurMP, 70);
    EXPECT_EQ(column->LastUsedTime, 20);
}

TEST_F(Actions, TheRowBlowStrikesItsRowAndAMissCostsNothing) {
    // Slots 0 to 2 are the row; slot 3 belongs to the next one and stays unharmed.
    FightControllerBase& hero = Setup(1, {0, 1, 2, 3});
    auto row = Skill<XueWuChangKong>(Model(hero));
    // A lucky blow takes the top of the range, which the skill's rate does not scale.
    Model(hero).Luck = 9;
    Model(hero).MinATK = Model(hero).MaxATK = 100;
    Model(hero).LifeSteal = 100;
    Model(hero).CurHP = 500;
    Model(Enemy(0)).MinAdDefence = Model(Enemy(0)).MaxAdDefence = 40;
    // A fighter that died and still fades is struck too: it takes nothing, but reflects and feeds the steal.
    Model(Enemy(2)).CurHP = 0;
    Model(Enemy(2)).ReflectDamage = 0.5f;
    Strike(*row, 1, hero, Enemy(0), friends, enemies);
    EXPECT_EQ(Model(Enemy(0)).CurHP, 940);
    // This enemy has no defence of its own: the blow of 60 was worked out against the target's 40
    // and is applied to the others as well.
    EXPECT_EQ(Model(Enemy(1)).CurHP, 940);
    EXPECT_EQ(Model(Enemy(2)).CurHP, 0);
    EXPECT_EQ(Model(Enemy(3)).CurHP, 1000);
    // Each of three blows of 60 gives back 6, a steal of 100 per thousand. The dead fighter
    // reflects half of its 60, which takes 30, and 488 are left.
    EXPECT_EQ(Model(hero).CurHP, 500 + 3 * 6 - 30);
    EXPECT_EQ(Model(hero).CurMP, 90);
    EXPECT_EQ(row->LastUsedTime, 10);

    // Set to a value that a strike at 10 would overwrite, so a miss that started the cooldown
    // would show.
    row->LastUsedTime = 0;
    Model(Enemy(0)).Agility = 100000;
    Model(hero).Accurate = 0;
    engine::Random::Seed(3);
    Strike(*row, 1, hero, Enemy(0), friends, enemies);
    EXPECT_EQ(Model(hero).CurMP, 90);
    EXPECT_EQ(row->LastUsedTime, 0);
    EXPECT_EQ(Model(Enemy(1)).CurHP, 940);
}

TEST_F(Actions, TheSoulBlowStrikesEveryEnemyAndPoisonsItAnew) {
    FightControllerBase& hero = Setup(1, {0, 1, 3});
    auto soul = Skill<ShiHunDaoFa>(Model(hero));
    Model(hero).Luck = 9;
    Model(hero).MinMagic = Model(hero).MaxMagic = 100;
    for (const auto& enemy : enemies) Model(*enemy).MinApDefence = Model(*enemy).MaxApDefence = 20;
    const auto buffs = ReferencePool::Collection(typeid(BuffEntity));
    // The pool outlives a single test, so buffs are counted relative to what is in use now.
    const int out = buffs->CurrUsingRefCount();
    Strike(*soul, 1, hero, Enemy(0), friends, enemies);
    for (const auto& enemy : enemies) {
        EXPECT_EQ(Model(*enemy).CurHP, 910);  // 100 % of 100, less 50 % of 20
        const BuffEntity* poison = enemy->FindBuff("中毒");
        ASSERT_NE(poison, nullptr);
        EXPECT_EQ(poison->excutePerTick, 10);
        EXPECT_EQ(poison->duration, 5);
        EXPECT_EQ(poison->lastExecuteTime, 10);
        EXPECT_EQ(poison->buffType, BuffType::poisoning);
        EXPECT_EQ(poison->target.Get(), &Model(*enemy));
    }
    // A second poison replaces the first, which goes back to its pool.
    Strike(*soul, 1, hero, Enemy(0), friends, enemies, 12);
    // Three new poisons were taken and three old ones given back, which leaves three more than at
    // the start.
    EXPECT_EQ(buffs->CurrUsingRefCount(), out + 3);
    EXPECT_EQ(Enemy(0).FindBuff("中毒")->lastExecuteTime, 12);
    EXPECT_EQ(Enemy(0).mBuffPool.size(), 1);

    // A miss on the target costs nothing.
    Model(Enemy(0)).Agility = 100000;
    Model(hero).Accurate = 0;
    soul->LastUsedTime = 0;
    Strike(*soul, 1, hero, Enemy(0), friends, enemies);
    // Two blows of 90 and nothing from the third: the miss is decided on the target and spares the
    // others too. No frame is stepped here, so no poison tick is part of the sum.
    EXPECT_EQ(Model(Enemy(1)).CurHP, 820);
    EXPECT_EQ(soul->LastUsedTime, 0);
}

TEST_F(Actions, HealsCoverTheWholeSideAndThePlayerTicksHalf) {
    FightControllerBase& hero = Setup(1, {0});
    auto pet = ReferencePool::Acquire<PetEntity>();
    pet->EFightlfInfoUpdate(PET);
    FightControllerBase& fox = Place(pet, ControllerType::Pet, 1);
    // The heal reaches the group it is given, so the pet has to be in it.
    friends.emplace_back(&fox);
    Plain(*pet);
    pet->CurHP = 500;
    Model(hero).CurHP = 500;
    Model(hero).MaxMagic = 100;
    Strike(*Skill<HuiChunDaoFa>(Model(hero)), 1, hero, Enemy(0), friends, enemies);
    // The immediate part restores 50 to each, and the player's half applies to the ticks alone.
    EXPECT_EQ(Model(hero).CurHP, 550);
    EXPECT_EQ(pet->CurHP, 550);
    EXPECT_EQ(hero.FindBuff("回春")->excutePerTick, 10);  // half of 20 % of 100
    EXPECT_EQ(fox.FindBuff("回春")->excutePerTick, 20);
    EXPECT_EQ(Model(hero).CurMP, 85);

    // The variant reads its per-tick rate as a factor.
    auto variant = ReferencePool::Acquire<ZhiLiaoShu>();
    Strike(*variant, 1, hero, Enemy(0), friends, enemies);
    // A rate of 20 is taken as 20 times 100 instead of 20 %, and the player again gets half of the
    // 2000.
    EXPECT_EQ(hero.FindBuff("回春")->excutePerTick, 1000);
    EXPECT_EQ(fox.FindBuff("回春")->excutePerTick, 2000);
    // The variant was acquired by the test and is not among the hero's skills, so the test has to
    // give it back.
    ReferencePool::Release(variant);
}

TEST_F(Actions, TheBarrierLowersEveryHitForTheRestOfTheFight) {
    FightControllerBase& hero = Setup(1, {0});
    auto barrier = Skill<MoFaJieJie>(Model(hero));
    Model(hero).GetDamaged(100, &Model(Enemy(0)), DamageType::PhysicalDamage);
    // The reference without a barrier: the full 100 is lost.
    EXPECT_EQ(Model(hero).CurHP, 900);
    Strike(*barrier, 1, hero, Enemy(0), friends, enemies);
    EXPECT_EQ(barrier->InEffect, 1);
    EXPECT_EQ(Model(hero).CurMP, 80);
    Wait(3);
    Model(hero).GetDamaged(100, &Model(Enemy(0)), DamageType::PhysicalDamage);
    // The same hit now takes 70, three seconds after the barrier went up.
    EXPECT_EQ(Model(hero).CurHP, 830);
    // Its effect loops on the character until the fighter is freed.
    ASSERT_EQ(hero.GetObject().GetComponentsInChildren<SfxNode>().size(), 1);
    // Taken before the fighter is freed, because the effect is no longer among its children
    // afterwards.
    SfxNode* effect = hero.GetObject().GetComponentsInChildren<SfxNode>()[0];
    EXPECT_TRUE(effect->IsEnabled());
    hero.free(true);
    // The effect object outlives free: it is hidden and moved out of the character instead of
    // being destroyed, so the pointer may still be read.
    EXPECT_FALSE(effect->GetObject().IsActive());
    EXPECT_FALSE(effect->GetObject().IsWithin(hero.GetObject()));
}

}  // namespace
}  // namespace game
