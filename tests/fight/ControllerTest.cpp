/*
 * Drives placed fighters by hand and checks what they show, hold and give back: damage texts,
 * buffs, the attack clock, skill effects and pooled objects. Tests pass their own clock values to
 * fight and BuffCheck, while Step and Wait run the engine that moves texts and effects. The two
 * clocks are separate, so a test that needs both must advance both. The tests of a player's death
 * react to the death event by freeing fighters and clearing lists while the fighter's own call is
 * still running. Several tests end by comparing the pools with the counts the fixture took at its
 * start.
 */
#include "FightTest.h"

namespace game {
namespace {

using testing::IsEmpty;

class Controllers : public FightTest {
protected:
    // Both halves matter: an object that was only switched off would still hang in its slot, and
    // one that was only moved away would still be active.
    bool Parked(const Object& object) const { return !object.IsActive() && !object.IsWithin(*slots); }
    // Builds a buff directly, without the skill or ring that would normally add it. The id picks
    // the row of BuffTable: 1 for paralysis, and 2 for everything else, heals included. With tick
    // at 1, the first tick falls one second after lastExecuteTime, so a buff given 10 first acts
    // at 11.
    static std::shared_ptr<BuffEntity> Buff(FightEntity& target, std::string name, BuffType type,
                                            float duration, float lastExecuteTime = 0, float perTick = 0) {
        auto buff = ReferencePool::Acquire<BuffEntity>();
        buff->buffName = std::move(name);
        buff->buffID = type == BuffType::Paralysis ? 1 : 2;
        buff->buffType = type;
        buff->damageType = type == BuffType::poisoning ? DamageType::PosionDamage : DamageType::None;
        buff->duration = duration;
        buff->tick = 1;
        buff->lastExecuteTime = lastExecuteTime;
        buff->excutePerTick = perTick;
        buff->target = &target;
        return buff;
    }
    // What the fight loop does with a dead player: every fighter goes, and both lists are emptied.
    void EndFightOnDeath(EventLog& deaths) {
        // The handler runs inside the fight or BuffCheck call that caused the death, so that call
        // returns to a fighter without a model and to emptied lists. It captures the fixture, and
        // the log must therefore be local to the test.
        deaths.react = [this](const EventArgs&) {
            for (FightControllerBase* fighter : placed) {
                // A fighter's model is gone once it has been freed, so this check keeps one from
                // being freed twice.
                if (fighter->mFightEntity) fighter->free(true);
            }
            friends.clear();
            enemies.clear();
        };
    }
};

TEST_F(Controllers, TextsShowOneEveryTenthOfASecondAndGoBack) {
    FightControllerBase& hero = Player();
    FightControllerBase& wolf = Monster(MONSTER, 0);
    Plain(Model(wolf));
    // Five hits of 10 take 50 of the 1000 HP that Plain gave, so the wolf survives and no death
    // disturbs its texts.
    for (int i = 0; i < 5; ++i) Model(wolf).GetDamaged(10, &Model(hero), DamageType::PhysicalDamage);
    Model(hero).GetHpRecover(5, RecoverFrom::None);
    Step();
    ASSERT_EQ(wolf.mTextShowQueue.size(), 5);
    ASSERT_EQ(hero.mTextShowQueue.size(), 1);
    std::vector<Object*> texts;
    texts.reserve(wolf.mTextShowQueue.size());
    // The queue drops a text once it is shown, so the pointers are kept here to follow the objects
    // into their flight and back to the pool.
    for (const auto& text : wolf.mTextShowQueue) texts.push_back(text.Get());
    EXPECT_FALSE(texts[0]->IsActive());
    // At one text every tenth of a second, two of the five have left after 0.25 s and three wait.
    // The hero's queue runs beside the wolf's, and its single text is already out.
    Wait(0.25);
    EXPECT_EQ(wolf.mTextShowQueue.size(), 3);
    EXPECT_THAT(hero.mTextShowQueue, IsEmpty());
    EXPECT_TRUE(texts[0]->IsActive());
    EXPECT_GT(texts[0]->transform.LocalPosition().y, 0);
    // Now at 0.55 s: the fifth text left at about 0.5 s.
    Wait(0.3);
    EXPECT_THAT(wolf.mTextShowQueue, IsEmpty());
    // Each jumps for half a second, and then goes back to its pool.
    Wait(0.6);
    for (Object* text : texts) EXPECT_TRUE(Parked(*text));
}

TEST_F(Controllers, TextsThatLandTogetherStartApartAndALoneOneInTheMiddle) {
    FightControllerBase& hero = Player();
    FightControllerBase& wolf = Monster(MONSTER, 0);
    Plain(Model(wolf));
    for (int i = 0; i < 3; ++i) Model(wolf).GetDamaged(10, &Model(hero), DamageType::PhysicalDamage);
    Step();
    ASSERT_EQ(wolf.mTextShowQueue.size(), 3);
    const std::vector<Object*> texts = {wolf.mTextShowQueue[0].Get(), wolf.mTextShowQueue[1].Get(),
                                        wolf.mTextShowQueue[2].Get()};
    // All three in flight, and near the top of their jump: no two of their 200x60 boxes overlap.
    Wait(0.45);
    for (std::size_t a = 0; a < texts.size(); ++a) {
        for (std::size_t b = a + 1; b < texts.size(); ++b) {
            // Distance between the two centres on each axis. Boxes of equal size are clear of each
            // other as soon as one axis reaches the full box size, so 60 up or 200 across is
            // enough.
            const Vec3 apart =
                glm::abs(texts[a]->transform.LocalPosition() - texts[b]->transform.LocalPosition());
            EXPECT_TRUE(apart.y >= 60 || apart.x >= 200) << a << " and " << b << " overlap";
        }
    }
    // Once they have landed, the next one starts in the middle again.
    Wait(1);
    Model(wolf).GetDamaged(10, &Model(hero), DamageType::PhysicalDamage);
    Step();
    Object* lone = wolf.mTextShowQueue.front().Get();
    // Longer than the tenth of a second between texts, so the lone one has started, and far
    // shorter than its jump, so it is still above its starting height.
    Wait(0.15);
    EXPECT_EQ(lone->transform.LocalPosition().x, 0);
    EXPECT_GT(lone->transform.LocalPosition().y, 0);
}

TEST_F(Controllers, FreeingAFighterGivesBackItsTextsEffectsBuffsAndModel) {
    FightControllerBase& hero = Player({{GlobalConfig::MOFAJIEJIE, 1}});
    FightControllerBase& wolf = Monster(MONSTER, 0);
    Plain(Model(wolf));
    // Runs the skill's action directly, without a turn of the hero, so that the barrier's effect
    // hangs on the hero when it is freed.
    Skill<MoFaJieJie>(Model(hero))->Action(1, 1, hero, wolf, friends, enemies);
    wolf.AddBuff(Buff(Model(wolf), "中毒", BuffType::poisoning, 5));
    for (int i = 0; i < 3; ++i) Model(wolf).GetDamaged(10, &Model(hero), DamageType::PhysicalDamage);
    // After 0.15 s one text is in flight and two still wait. Freeing has to give back both kinds,
    // so both are collected below.
    Wait(0.15);
    ASSERT_EQ(wolf.mTextShowQueue.size(), 2);
    std::vector<Object*> texts = {wolf.mTextShowQueue[0].Get(), wolf.mTextShowQueue[1].Get()};
    // Finds the text in flight among the wolf's children, since the queue no longer holds it. If
    // it is not active, a null goes into the list and the loop below fails on it.
    texts.push_back(wolf.GetObject().GetComponentsInChildren<TextDamage>().at(0)->GetObject().IsActive()
                        ? &wolf.GetObject().GetComponentsInChildren<TextDamage>()[0]->GetObject()
                        : nullptr);
    Object* barrier = &hero.GetObject().GetComponentsInChildren<SfxNode>().at(0)->GetObject();
    wolf.free(true);
    hero.free(true);
    for (Object* text : texts) {
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(Parked(*text));
    }
    EXPECT_TRUE(Parked(*barrier));
    EXPECT_TRUE(Parked(wolf.GetObject()));
    EXPECT_EQ(wolf.mPosTag, 0);
    EXPECT_THAT(wolf.mBuffPool, IsEmpty());
    // Balanced only now that both fighters are free: models, skill actions and the poison buff
    // must all be back.
    ExpectPoolsBalanced();
}

TEST_F(Controllers, ARingsParalysisTicksAtOnceAndHoldsTheAttackClock) {
    FightControllerBase& hero = Player();
    FightControllerBase& wolf = Monster(MONSTER, 0);
    // The wolf is the one stunned, for 3 seconds, and the hero is the one who does it.
    Model(wolf).stone(Model(hero), 3);
    // The first check already changes the state, with no second to wait for a tick. The checks at
    // 10, 11 and 12 each take 1 s off the 3, so the stun ends in the third.
    wolf.BuffCheck(10, 1);
    EXPECT_EQ(wolf.mCurFightControllerState, EnumFightControllerState::Paralysis);
    Image& icon = wolf.GetObject().Child("HeadIcon")->Require<Image>();
    EXPECT_EQ(icon.color, *Color::Parse("#808080"));
    // A stunned fighter does not strike, but its last attack time moves along with the clock.
    // Otherwise the time spent stunned would count towards the interval, and the fighter would
    // strike the moment it woke.
    wolf.fight(10.5f, enemies, friends);
    EXPECT_EQ(wolf.mLastAttackTime, 10.5f);
    wolf.BuffCheck(11, 1);
    EXPECT_EQ(wolf.mCurFightControllerState, EnumFightControllerState::Paralysis);
    wolf.BuffCheck(12, 1);
    EXPECT_EQ(wolf.mCurFightControllerState, EnumFightControllerState::Idle);
    EXPECT_EQ(wolf.mLastFightControllerState, EnumFightControllerState::Paralysis);
    // The grey of the paralysis row is taken off again, back to the default colour.
    EXPECT_EQ(icon.color, Color{});
    EXPECT_THAT(wolf.mBuffPool, IsEmpty());
}

TEST_F(Controllers, BuffsTickOnTheirClockAndEndOneAFrame) {
    FightControllerBase& hero = Player();
    FightControllerBase& wolf = Monster(MONSTER, 0);
    Plain(Model(wolf));
    const auto buffs = ReferencePool::Collection(typeid(BuffEntity));
    // The pool may already have buffs out, so the later checks compare with this count and not
    // with zero.
    const int out = buffs->CurrUsingRefCount();
    // Both start their clock at 10 and last 2.5 s. The poison takes 30 a tick and the heal gives
    // 5, so each second costs the wolf 25 HP.
    wolf.AddBuff(Buff(Model(wolf), "中毒", BuffType::poisoning, 2.5f, 10, 30));
    wolf.AddBuff(Buff(Model(wolf), "回春", BuffType::Heal, 2.5f, 10, 5));
    // A skill's buff ticks one tick after it was added.
    wolf.BuffCheck(10.5f, 0.5f);
    EXPECT_EQ(Model(wolf).CurHP, 1000);
    // The first full second since 10: 1000 - 30 + 5 = 975. The check at 10.5 was too early for a
    // tick.
    wolf.BuffCheck(11, 0.5f);
    EXPECT_EQ(Model(wolf).CurHP, 1000 - 30 + 5);
    wolf.BuffCheck(12, 1);
    EXPECT_EQ(Model(wolf).CurHP, 1000 - 60 + 10);
    // Both run out in this frame; the later one in the table only in the next.
    wolf.BuffCheck(12.5f, 0.5f);
    ASSERT_EQ(wolf.mBuffPool.size(), 1);
    EXPECT_EQ(wolf.mBuffPool[0]->buffName, "回春");
    // The heal buff is still there after 0.1 s more and gone after another 0.4 s, half a second
    // behind the poison. Code that reads mBuffPool must therefore not expect buffs of equal length
    // to leave together.
    wolf.BuffCheck(12.6f, 0.1f);
    EXPECT_EQ(wolf.mBuffPool.size(), 1);
    wolf.BuffCheck(13, 0.4f);
    EXPECT_THAT(wolf.mBuffPool, IsEmpty());
    EXPECT_EQ(buffs->CurrUsingRefCount(), out);

    // A buff of the same name replaces the older one, in its place, and the older goes back.
    wolf.AddBuff(Buff(Model(wolf), "中毒", BuffType::poisoning, 5));
    wolf.AddBuff(Buff(Model(wolf), "回春", BuffType::Heal, 5));
    wolf.AddBuff(Buff(Model(wolf), "中毒", BuffType::poisoning, 9));
    ASSERT_EQ(wolf.mBuffPool.size(), 2);
    EXPECT_EQ(wolf.mBuffPool[0]->duration, 9);
    // Three buffs were taken since the pool was last level, and the replaced one is back, so two
    // are out.
    EXPECT_EQ(buffs->CurrUsingRefCount(), out + 2);
    // A buff whose target has left the fight goes back at the next step.
    hero.AddBuff(Buff(Model(wolf), "中毒", BuffType::poisoning, 5));
    wolf.free(true);
    hero.BuffCheck(20, 0.1f);
    EXPECT_THAT(hero.mBuffPool, IsEmpty());
    EXPECT_EQ(buffs->CurrUsingRefCount(), out);
}

TEST_F(Controllers, AFighterStrikesOnceItsIntervalHasPassed) {
    FightControllerBase& hero = Player();
    auto pet = ReferencePool::Acquire<PetEntity>();
    pet->EFightlfInfoUpdate(PET);
    FightControllerBase& fox = Place(pet, ControllerType::Pet, 1);
    FightControllerBase& wolf = Monster(MONSTER, 0);
    Plain(Model(hero));
    Plain(*pet);
    pet->CurHP = 0;  // fading: the base choice passes over it
    // Place does not touch the lists, so the pet is put in by hand, ahead of the hero: a choice
    // that took the first in the list would return the fox.
    friends.insert(friends.begin(), &fox);
    EXPECT_EQ(FightControllerBase().GetTarget(friends, FightCamp::Monster), &hero);
    Plain(Model(wolf));
    Model(wolf).AttackSpeed = 8;  // every 1.1 / 1.15 s
    // With equal bounds each blow is the same size, and Plain has ruled out misses and blocks, so
    // a change in the hero's HP marks a blow.
    Model(wolf).MinATK = Model(wolf).MaxATK = 50;
    int hp = Model(hero).CurHP;
    // Leaves the fox out, so that the hero is the sole target.
    const FightGroup onlyHero = {&hero};
    std::vector<float> times;
    for (int frame = 1; frame < 40; ++frame) {
        const float now = static_cast<float>(frame) / 10;
        wolf.fight(now, enemies, onlyHero);
        if (Model(hero).CurHP != hp) times.push_back(now);
        hp = Model(hero).CurHP;
    }
    // A whole interval after the last blow each time.
    EXPECT_THAT(times, testing::ElementsAre(1.0f, 2.0f, 3.0f));
    // With nobody to hit, the fighter must come through its turn without harm to anyone, although
    // its interval has long passed at 10.
    FightGroup none;
    wolf.fight(10, enemies, none);
    EXPECT_EQ(Model(hero).CurHP, hp);
}

TEST_F(Controllers, AFightOfAWeekStrikesAtTheSamePaceAsItsFirstMinute) {
    FightControllerBase& hero = Player();
    FightControllerBase& wolf = Monster(MONSTER, 0);
    // Enough HP to outlast the blows of both runs; a dead hero would stop the count.
    Plain(Model(hero), 1000000);
    Plain(Model(wolf));
    Model(wolf).AttackSpeed = 8;
    const FightGroup onlyHero = {&hero};
    // Frames of 1/60 s for a minute from `start`, as the loop steps its clock.
    const auto blowsFrom = [&](double start) {
        // Both runs begin with a whole interval to wait, which makes their counts comparable.
        wolf.mLastAttackTime = start;
        double now = start;
        int blows = 0;
        for (int frame = 0; frame < 60 * 60; ++frame) {
            now += 1.0 / 60;
            const double last = wolf.mLastAttackTime;
            wolf.fight(now, enemies, onlyHero);
            // The attack time moves with each blow, and no stun, which would move it too, occurs
            // here.
            if (wolf.mLastAttackTime != last) ++blows;
        }
        return blows;
    };
    const int first = blowsFrom(2);
    // 0.957 s is 57.4 frames, so a blow falls every 58th frame, and 3600 / 58 gives 62.
    EXPECT_EQ(first, 62);
    // A week is 604800 s. A float of that size moves in steps of 1/16 s, so adding 1/60 s would
    // leave it unchanged. The clock, and the last attack time with it, must stay double all the
    // way.
    EXPECT_EQ(blowsFrom(7 * 24 * 3600.0), first);
}

TEST_F(Controllers, EffectsPlayOnceOrGoBackAtOnce) {
    FightControllerBase& hero = Player();
    FightControllerBase& wolf = Monster(MONSTER, 0);
    auto column = ReferencePool::Acquire<CangJianShu>();
    column->PlaySFX(wolf.GetObject(), 1, false, 0, 2);
    Step();
    ASSERT_TRUE(column->CurSfxNode);
    // The node outlives its effect, because it goes back to a pool. The reference can therefore
    // still be read after the animation has ended.
    SfxNode& node = *column->CurSfxNode;
    EXPECT_TRUE(node.GetObject().IsWithin(wolf.GetObject()));
    EXPECT_EQ(node.GetObject().transform.localScale, Vec3(6, 6, 1));
    // Kept to see that the picture changes: at ten frames a second, 0.3 s is well into the five.
    const engine::Sprite* first = node.animImage->sprite;
    ASSERT_NE(first, nullptr);
    Wait(0.3);
    EXPECT_NE(node.animImage->sprite, first);
    // Five frames at ten a second.
    Wait(0.35);
    EXPECT_TRUE(Parked(node.GetObject()));
    // A pooled node must not keep the frames of its last effect.
    EXPECT_EQ(node.frames, nullptr);

    // The barrier's effect sits at its row's offset.
    auto barrier = ReferencePool::Acquire<MoFaJieJie>();
    // With -1 where the calls above and below pass 0, the effect does not end by itself: it is
    // still on after 2 s.
    barrier->PlaySFX(hero.GetObject(), 1, false, -1, 1);
    Step();
    EXPECT_EQ(barrier->CurSfxNode->GetObject().transform.LocalPosition(), Vec3(10, 20, 0));
    Wait(2);
    EXPECT_TRUE(barrier->CurSfxNode->IsEnabled());

    // No frames (skill 201 has none), or no fighter to play on: the node goes straight back.
    auto plain = ReferencePool::Acquire<JiChuJianShu>();
    plain->PlaySFX(wolf.GetObject(), 1, false, 0, 1);
    Step();
    EXPECT_TRUE(Parked(plain->CurSfxNode->GetObject()));
    // Once freed, the wolf's object is inactive and out of its slot, so an effect on it has
    // nowhere to play.
    wolf.free(true);
    column->PlaySFX(wolf.GetObject(), 1, false, 0, 1);
    Step();
    EXPECT_TRUE(Parked(column->CurSfxNode->GetObject()));
    // The test took these actions from the pool itself and no fighter owns them, so freeing the
    // fighters would not return them.
    for (const auto& action : std::initializer_list<std::shared_ptr<IReference>>{column, barrier, plain}) {
        ReferencePool::Release(action);
    }
}

TEST_F(Controllers, APlayerKilledByAReflectionEndsTheTurnThere) {
    EventLog deaths(EventDefine::ENTITYDEAD);
    EndFightOnDeath(deaths);
    FightControllerBase& hero = Player({{GlobalConfig::XUEWUCHANGKONG, 1}});
    for (int tag = 0; tag < 3; ++tag) {
        FightControllerBase& wolf = Monster(MONSTER, tag);
        Plain(Model(wolf));
        // Must follow Plain, which sets ReflectDamage to 0. At 1 the whole hit comes back, far
        // more than the hero's 10 HP.
        Model(wolf).ReflectDamage = 1;
    }
    Plain(Model(hero), 10);
    Model(hero).MinATK = Model(hero).MaxATK = 100;
    Model(hero).Luck = 9;
    // The lists passed here are the ones the death handler clears, so the turn may not go on
    // through them once the hero is dead. A second reflection on the dead hero would show as a
    // second payload.
    hero.fight(5, friends, enemies);
    EXPECT_EQ(deaths.payloads.size(), 1);
    EXPECT_THAT(enemies, IsEmpty());
    EXPECT_TRUE(Parked(hero.GetObject()));
    ExpectPoolsBalanced();
}

TEST_F(Controllers, APlayerKilledInTheBuffStepEndsItThere) {
    EventLog deaths(EventDefine::ENTITYDEAD);
    EndFightOnDeath(deaths);
    FightControllerBase& hero = Player();
    FightControllerBase& wolf = Monster(MONSTER, 0);
    Plain(Model(hero), 10);
    // Its clock starts at 0, so at 3 a tick is due, and 50 damage kills a hero of 10 HP. The heal
    // stands behind it in the pool and must not run on a freed fighter.
    hero.AddBuff(Buff(Model(hero), "中毒", BuffType::poisoning, 5, 0, 50));
    hero.AddBuff(Buff(Model(hero), "回春", BuffType::Heal, 5, 0, 50));
    // Gives the wolf a buff as well, so the balance below also covers a buff held by a fighter
    // that is not the one being checked.
    Model(wolf).stone(Model(hero), 5);
    hero.BuffCheck(3, 0.1f);
    EXPECT_EQ(deaths.payloads.size(), 1);
    EXPECT_THAT(hero.mBuffPool, IsEmpty());
    EXPECT_TRUE(Parked(wolf.GetObject()));
    ExpectPoolsBalanced();
}

TEST_F(Controllers, PoolsBalanceOverManyFights) {
    // The second and third fights reuse the fighters, models and actions returned by the first, so
    // anything left behind in them, or returned twice, can show up.
    for (int fight = 0; fight < 3; ++fight) {
        Player(
            {{GlobalConfig::SHIHUNDAOFA, 1}, {GlobalConfig::HUICHUNDAOFA, 1}, {GlobalConfig::MOFAJIEJIE, 1}});
        auto pet = ReferencePool::Acquire<PetEntity>();
        pet->EFightlfInfoUpdate(PET);
        friends.emplace_back(&Place(pet, ControllerType::Pet, 1));
        for (int tag = 0; tag < 4; ++tag) Monster(MONSTER, tag);
        for (float now = 0.1f; now < 6; now += 0.1f) {
            for (const FightGroup* side : {&friends, &enemies}) {
                const FightGroup& other = side == &friends ? enemies : friends;
                // Walks by index and tests the size each time, since a turn may change the lists.
                // The check below passes over entries whose fighter is gone or has no model.
                for (std::size_t i = 0; i < side->size(); ++i) {
                    if (FightControllerBase* fighter = (*side)[i].Get(); fighter && fighter->mFightEntity) {
                        fighter->fight(now, *side, other);
                        fighter->BuffCheck(now, 0.1f);
                    }
                }
            }
            // Moves the engine by the same tenth as the fight clock, so texts, effects and fades
            // run between turns.
            Wait(0.1);
        }
        for (FightControllerBase* fighter : placed) {
            if (fighter->mFightEntity) fighter->free(true);
        }
        friends.clear();
        enemies.clear();
        ExpectPoolsBalanced();
    }
}

}  // namespace
}  // namespace game
