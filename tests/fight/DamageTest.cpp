/*
 * Checks the arithmetic of a blow from the draw for a miss to the report of a death. Most tests
 * set a model's numbers with Plain, change the few they are about, strike once, and compare HP,
 * mana, texts or events. Where chance decides, the game's generator is seeded and a twin with the
 * same seed repeats the expected draws, so counts match exactly and not just roughly. Texts reach
 * their queue with the next Step, while HP changes within the call. Deaths differ by side: a
 * player's is reported at once, a monster's after its fade.
 */
#include "FightTest.h"

namespace game {
namespace {

using testing::IsEmpty;

class Damage : public FightTest {};

TEST_F(Damage, AHitLeavesAndLandsInOrder) {
    const struct {
        // CriticalHit and block at 1 happen on each hit and at 0 on none. Reflect and reduce are
        // shares of the hit, and lifeSteal counts in thousandths: 100 of a 120 hit gives 12.
        float crit, lifeSteal, block, reflect, reduce;
        // The player's HP is written as if it started at 1000; the test starts it at 950 and takes
        // off 50, which leaves room below the maximum for the steal to show.
        int monsterHp, playerHp;
        std::vector<std::string> onMonster, onPlayer;
    } cases[] = {
        {0, 0, 0, 0, 0, 900, 1000, {"<color=#ff0000>-100</color>"}, {}},
        // A critical hit counts 1.2 times, in its own colour, and the steals see the larger hit.
        {1, 100, 0, 0, 0, 880, 1012, {"<color=#FFE072>暴击-120</color>"}, {"<color=#00ff00>回复12</color>"}},
        // A blocked hit still feeds the steal and still sends back the defender's reflection.
        {0,
         100,
         1,
         0.5f,
         0,
         1000,
         960,
         {"<color=#ffffff>格挡</color>"},
         {"<color=#00ff00>回复10</color>", "<color=#ffffff>反伤-50</color>"}},
        // 100 less 25.5 % is 74.5, which rounds to the even 74.
        {0, 0, 0, 0, 0.255f, 926, 1000, {"<color=#ff0000>-74</color>"}, {}},
    };
    for (const auto& c : cases) {
        FightControllerBase& hero = Player();
        FightControllerBase& wolf = Monster(MONSTER, 0);
        Plain(Model(hero));
        Plain(Model(wolf));
        Model(hero).CriticalHit = c.crit;
        Model(hero).LifeSteal = c.lifeSteal;
        // After Plain, which would set it back to the maximum.
        Model(hero).CurHP = 950;
        Model(wolf).Block = c.block;
        Model(wolf).ReflectDamage = c.reflect;
        Model(wolf).ReduceDamage = c.reduce;
        Model(hero).CreateDamage(100, wolf, DamageType::PhysicalDamage);
        Step();
        EXPECT_EQ(Model(wolf).CurHP, c.monsterHp) << c.crit << " " << c.block << " " << c.reduce;
        EXPECT_EQ(Model(hero).CurHP, c.playerHp - 50);
        EXPECT_EQ(Queued(wolf), c.onMonster);
        EXPECT_EQ(Queued(hero), c.onPlayer);
        // A monster's block shows over its slot.
        if (c.block > 0) {
            // The text hangs on the slot and not on the wolf itself.
            EXPECT_EQ(wolf.mTextShowQueue.front()->Parent(), wolf.GetObject().Parent());
        }
        // Frees both slots for the next case, whose fighters come from the same pools.
        wolf.free(true);
        hero.free(true);
        friends.clear();
        enemies.clear();
    }
    ExpectPoolsBalanced();
}

TEST_F(Damage, AnAttributeChangeRefillsThePlayerAndLeavesItsRatesAlone) {
    FightControllerBase& hero = Player({{GlobalConfig::CANGJIANSHU, 3}});
    FightEntity& model = Model(hero);
    model.CurHP = 1;
    model.CurMP = 0;
    // A marker: the refresh below writes HP, mana and speed, and a 0 that is still there
    // afterwards shows that this rate was left alone.
    model.CriticalHit = 0;
    UserAttri changed = totals;
    changed.MaxHP = 321;
    changed.MaxMP = 45;
    changed.MoveSpeed = 2;
    // Only for the fighter of that type.
    GlobalEvent::DispatchEvent(EventDefine::CHARACTORINFOCHANGE, {ControllerType::Pet, changed});
    EXPECT_EQ(model.CurHP, 1);
    GlobalEvent::DispatchEvent(EventDefine::CHARACTORINFOCHANGE, {ControllerType::MainPlayer, changed});
    EXPECT_EQ(model.CurHP, 321);
    EXPECT_EQ(model.MaxHP, 321);
    EXPECT_EQ(model.CurMP, 45);
    // The attribute counts in hundreds of the model's unit: 2 becomes 200.
    EXPECT_EQ(model.MoveSpeed, 200);
    EXPECT_EQ(model.AttackRange, 300);
    EXPECT_EQ(model.CriticalHit, 0);
    // Levels: the learnt one, 1 for the normal attacks and for skills not learnt.
    EXPECT_EQ(model.GetCurSkillLevel(GlobalConfig::CANGJIANSHU), 3);
    EXPECT_EQ(model.GetCurSkillLevel(GlobalConfig::FIGHTERNORMALATK), 1);
    EXPECT_EQ(model.GetCurSkillLevel(GlobalConfig::NIHUOYIJIAN), 1);
    // Once the fighter is freed, the model listens no more.
    hero.free(true);
    GlobalEvent::DispatchEvent(EventDefine::CHARACTORINFOCHANGE, {ControllerType::MainPlayer, changed});
    // Freeing has reset the model's numbers. If it were still listening, the event would have
    // written 321 here.
    EXPECT_EQ(model.MaxHP, 0);
}

TEST_F(Damage, TheMagicShieldRingPaysWithMana) {
    const struct {
        int hp, mp, hpAfter, mpAfter;
        bool text;
    } cases[] = {
        {100, 30, 41, 0, true},      // (120 - 30) × 0.66 = 59.4 reaches HP
        {150, 30, 90, 0, true},      // 50 + (45 - 30) × 0.66 = 59.9
        {100, 200, 100, 80, false},  // 120 MP pay for it all
        {190, 30, 110, 30, true},    // HP stays above half: no mana spent
    };
    FightControllerBase& hero = Player();
    FightControllerBase& wolf = Monster(MONSTER, 0);
    WearRing(GlobalConfig::RingMoFa);
    for (const auto& c : cases) {
        Plain(Model(hero), 200);
        // These three follow Plain, which fills HP and mana and sets the maximum mana to 100.
        Model(hero).CurHP = c.hp;
        Model(hero).CurMP = c.mp;
        Model(hero).MaxMP = 200;
        Model(hero).GetDamaged(80, &Model(wolf), DamageType::PhysicalDamage);
        Step();
        EXPECT_EQ(Model(hero).CurHP, c.hpAfter) << c.hp << " " << c.mp;
        EXPECT_EQ(Model(hero).CurMP, c.mpAfter) << c.hp << " " << c.mp;
        EXPECT_EQ(hero.mTextShowQueue.size(), c.text ? 1 : 0);
        // Otherwise the texts of this case would be counted in the next one.
        hero.mTextShowQueue.clear();
    }
    // A ring taken off leaves an emptied record behind, which shields nothing.
    ASSERT_TRUE(equipment.UnequipItem(
        equipment.GetEuipAttrByTypeAndId(GlobalConfig::SpecialRingType, GlobalConfig::RingMoFa)));
    ASSERT_NE(equipment.GetEuipAttrByTypeAndId(GlobalConfig::SpecialRingType, GlobalConfig::RingMoFa),
              nullptr);
    Plain(Model(hero), 200);
    Model(hero).CurHP = 100;
    Model(hero).CurMP = 200;
    Model(hero).GetDamaged(80, &Model(wolf), DamageType::PhysicalDamage);
    // The full 80 reaches HP and no mana is spent.
    EXPECT_EQ(Model(hero).CurHP, 20);
    EXPECT_EQ(Model(hero).CurMP, 200);
}

TEST_F(Damage, TheRebirthRingRevivesWhileItHasRebirths) {
    EventLog deaths(EventDefine::ENTITYDEAD), hp(EventDefine::CURHPUPDATE);
    FightControllerBase& hero = Player();
    FightControllerBase& wolf = Monster(MONSTER, 0);
    // A reference to the worn record itself, so the test both sets the number of rebirths and sees
    // them used up.
    ItemData& ring = WearRing(GlobalConfig::RingChongSheng);
    ring.Rebirth = ring.ItemLifeSteal = 2;
    // 80 damage against 50 HP kills. Plain sets the state anew each time, so the hero can die
    // again after an earlier death.
    const auto lethal = [&] {
        Plain(Model(hero), 200);
        Model(hero).CurHP = 50;
        Model(hero).CurMP = 10;
        Model(hero).GetDamaged(80, &Model(wolf), DamageType::PhysicalDamage);
    };
    lethal();
    // A rebirth refills HP and mana to the maximum, here 200 and 100, and takes one from both
    // counters.
    EXPECT_EQ(Model(hero).CurHP, 200);
    EXPECT_EQ(Model(hero).CurMP, 100);
    EXPECT_EQ(ring.Rebirth, 1);
    EXPECT_EQ(ring.ItemLifeSteal, 1) << "the ring's text shows the rebirths left";
    EXPECT_THAT(deaths.payloads, IsEmpty());
    // any_cast wants the exact type: the event must carry its share of HP as a float, and a double
    // would throw.
    EXPECT_EQ(std::any_cast<float>(hp.payloads.back().at(0)), 1.0f);
    lethal();
    EXPECT_EQ(ring.Rebirth, 0);
    EXPECT_THAT(deaths.payloads, IsEmpty());
    lethal();
    EXPECT_EQ(Model(hero).CurHP, 0);
    ASSERT_EQ(deaths.payloads.size(), 1);
    // The payload carries the dead fighter's controller first and the attacker's model second.
    EXPECT_EQ(std::any_cast<FightControllerBase*>(deaths.payloads[0].at(0)), &hero);
    EXPECT_EQ(std::any_cast<FightEntity*>(deaths.payloads[0].at(1)), &Model(wolf));

    // Taken off, the ring's record is emptied: its rebirths no longer count.
    deaths.payloads.clear();
    // Written while the ring is still worn, so the removal has something to empty. If the 5
    // survived it, the next blow would revive the hero.
    ring.Rebirth = 5;
    ASSERT_TRUE(equipment.UnequipItem(
        equipment.GetEuipAttrByTypeAndId(GlobalConfig::SpecialRingType, GlobalConfig::RingChongSheng)));
    lethal();
    EXPECT_EQ(deaths.payloads.size(), 1);
}

// Counts, with a twin of the game's generator, how often a draw of [lower, upper) equals `hit`.
int TwinCount(std::uint64_t seed, int tries, const std::function<bool(engine::Generator&)>& draw) {
    // The same seed gives the same sequence, so the count is exact as long as `draw` asks for the
    // same ranges in the same order as the game. One draw more or less shifts all that follow.
    engine::Generator twin(seed);
    int count = 0;
    for (int i = 0; i < tries; ++i) count += draw(twin) ? 1 : 0;
    return count;
}

TEST_F(Damage, TheParalysisRingStunsMoreOftenWithMoreAccuracy) {
    constexpr int TRIES = 2000;
    FightControllerBase& hero = Player();
    FightControllerBase& wolf = Monster(MONSTER, 0);
    FightControllerBase& king = Monster(BOSS, 1);
    WearRing(GlobalConfig::RingDingHun);
    const auto buffs = ReferencePool::Collection(typeid(BuffEntity));
    // The upper bound is left out of a draw, so a bound of 22 stuns once in 21 and 7 once in 6.
    // The figures fit 22 less 1.5 for each point of lead, held between 7 and 22.
    const struct { int lead, bound; } cases[] = {{-1, 22}, {0, 22}, {4, 16}, {10, 7}, {40, 7}};
    double lastRate = 0;
    for (const auto& c : cases) {
        Model(hero).Accurate = Model(wolf).Agility + c.lead;
        engine::Random::Seed(7);
        // Counts buffs taken from the pool and not buffs on the wolf. A new stun replaces the
        // older one of the same name, so the wolf never shows more than one.
        const long taken = buffs->AcquireRefCount();
        // BuffCheck is not called here, so the wolf's state does not turn to Paralysis and each
        // try may stun it again.
        for (int i = 0; i < TRIES; ++i) Hero(hero).MiBiRingCheck(wolf);
        const long stunned = buffs->AcquireRefCount() - taken;
        EXPECT_EQ(stunned, TwinCount(7, TRIES, [&](auto& twin) { return twin.Range(1, c.bound) == 1; }));
        const double rate = static_cast<double>(stunned) / TRIES;
        // For one in six over 2000 tries the standard deviation is about 0.008, so 0.03 is wide
        // enough for any of the cases.
        EXPECT_NEAR(rate, 1.0 / (c.bound - 1), 0.03) << c.lead;
        EXPECT_GE(rate, lastRate - 0.01);
        lastRate = rate;
    }
    // One second on a boss, five on others; a stunned fighter is not stunned again.
    EXPECT_EQ(wolf.FindBuff("定身")->duration, 5);
    Model(hero).Accurate = 100;
    Model(king).Agility = 0;
    // The lead of 100 gives one chance in six, so a hundred tries are ample.
    for (int i = 0; i < 100 && !king.FindBuff("定身"); ++i) Hero(hero).MiBiRingCheck(king);
    ASSERT_NE(king.FindBuff("定身"), nullptr);
    EXPECT_EQ(king.FindBuff("定身")->duration, 1);
    // Sets the state by hand, since the buff would do so only at a BuffCheck.
    king.changeControllerState(EnumFightControllerState::Paralysis);
    const long taken = buffs->AcquireRefCount();
    for (int i = 0; i < 100; ++i) Hero(hero).MiBiRingCheck(king);
    EXPECT_EQ(buffs->AcquireRefCount(), taken);
}

TEST_F(Damage, MissesFollowAgilityAndTheDodgingRing) {
    constexpr int TRIES = 500;
    FightControllerBase& hero = Player();
    FightControllerBase& wolf = Monster(MONSTER, 0);
    const struct {
        bool playerDefends;
        int agility, accurate;
        bool ring;
    } cases[] = {
        {true, 10, 5, false}, {true, 10, 5, true},   {true, 20, 3, true},
        {true, 1, 2, true},   {false, 10, 5, false}, {false, 0, 0, false},  // agility 0 is never missed
    };
    for (const auto& c : cases) {
        // Puts the ring on or takes it off only where a case differs from the one before. GetWorn
        // is used because an unequipped ring still leaves a record behind.
        if (c.ring !=
            (equipment.GetWorn(GlobalConfig::SpecialRingType, GlobalConfig::RingNiYin) != nullptr)) {
            if (c.ring) {
                WearRing(GlobalConfig::RingNiYin);
            } else {
                ASSERT_TRUE(equipment.UnequipItem(equipment.GetEuipAttrByTypeAndId(
                    GlobalConfig::SpecialRingType, GlobalConfig::RingNiYin)));
            }
        }
        FightEntity& defender = c.playerDefends ? Model(hero) : Model(wolf);
        FightEntity& attacker = c.playerDefends ? Model(wolf) : Model(hero);
        Plain(defender);
        defender.Agility = c.agility;
        attacker.Accurate = c.accurate;
        // Seeded again for each case, as each twin starts from the beginning of the sequence.
        engine::Random::Seed(11);
        int misses = 0;
        for (int i = 0; i < TRIES; ++i) misses += defender.MissOrNot(attacker) ? 1 : 0;
        const int expected = TwinCount(11, TRIES, [&](engine::Generator& twin) {
            // A monster is missed when a draw from 0 to below its agility exceeds the accuracy:
            // for 10 and 5 these are 6 to 9, four chances in ten.
            if (!c.playerDefends) return c.accurate < twin.Range(0, c.agility);
            // A player is missed when a draw from 1 equals or exceeds the accuracy: for 10 and 5
            // these are 5 to 9, five chances in nine.
            if (twin.Range(1, c.agility) >= c.accurate) return true;
            // The ring draws a second time, and only after the first draw has hit. For 10 and 5 it
            // draws from 5 to 8, one chance in four; the clamp keeps the chance between one in
            // nine and one in two.
            return c.ring && twin.Range(std::clamp(c.agility - c.accurate, 0, 7), 9) == 8;
        });
        EXPECT_EQ(misses, expected) << c.agility << " " << c.accurate << " " << c.ring;
        if (c.agility == 0) {
            EXPECT_EQ(misses, 0);
        }
    }
    // A dead fighter is always missed, without a text.
    Step();
    wolf.mTextShowQueue.clear();
    Model(wolf).CurHP = 0;
    EXPECT_TRUE(Model(wolf).MissOrNot(Model(hero)));
    Step();
    EXPECT_THAT(Queued(wolf), IsEmpty());
}

TEST_F(Damage, ADeadMonsterIsReportedAfterItsFade) {
    EventLog deaths(EventDefine::ENTITYDEAD);
    FightControllerBase& hero = Player();
    FightControllerBase& wolf = Monster(MONSTER, 0);
    Plain(Model(wolf), 50);
    Model(wolf).GetDamaged(80, &Model(hero), DamageType::PhysicalDamage);
    auto* fade = wolf.GetObject().Child("HeadIcon")->GetComponent<engine::Dissolve>();
    // Halfway through the fade the icon is dissolving, and nothing has been reported yet.
    Wait(0.5);
    EXPECT_GT(fade->Amount(), 0);
    EXPECT_THAT(deaths.payloads, IsEmpty());
    Wait(0.7);
    ASSERT_EQ(deaths.payloads.size(), 1);
    EXPECT_EQ(std::any_cast<FightControllerBase*>(deaths.payloads[0].at(0)), &wolf);
    EXPECT_EQ(std::any_cast<FightEntity*>(deaths.payloads[0].at(1)), &Model(hero));
    // The fade is undone at the end; a pooled fighter would otherwise come back partly dissolved.
    EXPECT_EQ(fade->Amount(), 0);
}

TEST_F(Damage, TheStepAfterADeathStaysWithItsFight) {
    EventLog deaths(EventDefine::ENTITYDEAD);
    FightControllerBase& hero = Player();
    FightControllerBase& wolf = Monster(MONSTER, 0);
    // Kept now, because the wolf has no model once it has been freed.
    FightEntity* const model = &Model(wolf);
    // So that the next monster of the pool is this one.
    ReferencePool::Collection(typeid(MonsterEntity))->RemoveAll();
    Plain(*model, 50);
    model->GetDamaged(80, &Model(hero), DamageType::PhysicalDamage);
    Wait(0.5);
    // The fight ends during the fade, and the next one takes the same pooled model and fighter for a boss.
    wolf.free(true);
    enemies.clear();
    FightControllerBase& king = Monster(BOSS, 0);
    ASSERT_EQ(&king, &wolf);
    ASSERT_EQ(&Model(king), model);
    // Long enough for the old fade to have ended. A leftover step would report the boss dead or
    // change its 500 HP.
    Wait(1.5);
    EXPECT_THAT(deaths.payloads, IsEmpty());
    EXPECT_EQ(Model(king).CurHP, 500);
}

}  // namespace
}  // namespace game
