/*
 * Carries a hit from attacker to defender and picks what a fighter does on its turn. Action stamps
 * the turn, asks GetAction for a skill or the normal attack, and runs it. Outgoing damage passes
 * through CreateDamage, which rolls the critical hit, steals and reflects before handing the rest
 * to the defender's GetDamaged. There block, barrier and reduction apply, SetCurHpChange lowers
 * the HP, and a death starts a dissolve followed by a delayed report. Bars, texts and dissolves go
 * through the linked on-screen fighter, so the link must be set before they can show.
 */
#include "fight/FightEntity.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>

#include "character/SkillAttri.h"
#include "config/CsvDataMgr.h"
#include "config/GlobalConfig.h"
#include "core/GlobalEvent.h"
#include "core/PoolManager.h"
#include "core/ReferencePool.h"
#include "core/Timer.h"
#include "engine/base/Numbers.h"
#include "engine/base/Random.h"
#include "engine/motion/Dissolve.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "fight/ActionBase.h"
#include "fight/BuffEntity.h"
#include "fight/FightControllerBase.h"

namespace game {

namespace {

// The parts of an on-screen fighter that dissolve at its death.
constexpr const char* FADING_PARTS[] = {"BloodBarFrame", "HeadIcon", "Frame"};

// Fill for the bars and the update events: 45 of 60 gives 0.75. A maximum of 0, as on a cleared
// model, gives 0 instead of a division by zero.
float Ratio(int current, int maximum) {
    return maximum > 0 ? static_cast<float>(current) / static_cast<float>(maximum) : 0.0f;
}

}  // namespace

void FightEntity::use() {
    mSkillPool.clear();
}

// The dissolve is reset while mFightController is still set, since PlayDissolve finds the parts
// through it; cutting the link first would leave them as the death left them. With CurHP back at 0
// the model counts as dead, so it takes no damage until it is filled again.
void FightEntity::free() {
    for (auto& action : mSkillPool) ReferencePool::Release(std::move(action));
    mSkillPool.clear();
    if (mNorAtkAction) ReferencePool::Release(std::move(mNorAtkAction));
    mNorAtkAction = nullptr;
    PlayDissolve(false);
    mFightEntityType = FightEntityType::None;
    mSkillInfo.reset();
    mFightController = nullptr;
    mLastActionTimeCount = 0;
    ClearNumbers();
}

void FightEntity::ClearNumbers() {
    CurHP = CurMP = MaxHP = MaxMP = 0;
    MinATK = MaxATK = MinMagic = MaxMagic = 0;
    MaxAdDefence = MinAdDefence = MaxApDefence = MinApDefence = 0;
    MoveSpeed = AttackRange = Luck = 0;
    AttackSpeed = 0;
    Accurate = WristStrength = WearStrength = Burden = Agility = QuickAttackSpeed = 0;
    LifeSteal = ManaSteal = 0;
    BreakArmor = StealIncreaseRate = AccurateRate = CriticalHit = Block = 0;
    DefenseRate = MedicineEffect = AgilityRate = ReflectDamage = ReduceDamage = 0;
}

Object* FightEntity::ControllerObject() const {
    FightControllerBase* controller = mFightController.Get();
    return controller ? &controller->GetObject() : nullptr;
}

// Parts that are absent or carry no Dissolve are skipped, and without an on-screen fighter nothing
// happens.
void FightEntity::PlayDissolve(bool play) const {
    Object* object = ControllerObject();
    if (!object) return;
    for (const char* part : FADING_PARTS) {
        Object* child = object->Child(part);
        auto* dissolve = child ? child->GetComponent<engine::Dissolve>() : nullptr;
        if (!dissolve) continue;
        if (play) {
            dissolve->Play();
        } else {
            dissolve->Reset();
        }
    }
}

void FightEntity::AddSkill(int skillID, const std::shared_ptr<SkillAttri>& skillAttri,
                           std::shared_ptr<ActionBase> action) {
    // The map's presence matters in itself: without it GetAction goes straight to the normal
    // attack.
    if (!mSkillInfo) mSkillInfo.emplace();
    const auto known = mSkillInfo->find(skillID);
    // For a known skill the passed action is dropped and the pooled one stays, keeping its
    // LastUsedTime and InEffect. An id whose record is null counts as new.
    if (known != mSkillInfo->end() && known->second) {
        known->second->active = skillAttri->active;
        known->second->curLevel = skillAttri->curLevel;
        return;
    }
    (*mSkillInfo)[skillID] = skillAttri;
    mSkillPool.push_back(std::move(action));
}

bool FightEntity::IsDead() {
    return CurHP <= 0;
}

// The skill must be learnt, pooled, in effect and have a config row; otherwise the hit stays
// whole. A rate1 of 30 at the current level leaves 0.7 of it.
float FightEntity::BarrierFactor() const {
    if (!mSkillInfo) return 1;
    const auto learnt = mSkillInfo->find(GlobalConfig::MOFAJIEJIE);
    if (learnt == mSkillInfo->end() || !learnt->second) return 1;
    const auto barrier = std::ranges::find(mSkillPool, GlobalConfig::MOFAJIEJIE, &ActionBase::SkillID);
    if (barrier == mSkillPool.end() || (*barrier)->InEffect <= 0) return 1;
    const MagicConfig* row = CsvDataMgr::MagicTable.GetMagicConfig(GlobalConfig::MOFAJIEJIE);
    if (!row) return 1;
    return 1 - static_cast<float>(row->rate1.At(learnt->second->curLevel)) / 100;
}

void FightEntity::GetDamaged(float damage, FightEntity* from, DamageType damageType) {
    // The dead are turned away here, so the death steps below run once per death and not again for
    // later hits.
    if (damage <= 0 || IsDead()) return;
    // A block cancels the hit completely, before any reduction. Block 0.25 stops about one hit in
    // four.
    if (engine::Random::Range(0.0f, 1.0f) < Block) {
        Object* own = ControllerObject();
        ShowBlockText(own ? own->Parent() : nullptr);
        spdlog::debug("此次伤害被格挡");
        return;
    }
    damage *= BarrierFactor();
    // The reductions multiply rather than add: 100 damage with a barrier factor of 0.7 and
    // ReduceDamage 0.1 becomes 63, and -63 goes to both the HP and the text.
    damage *= 1 - ReduceDamage;
    const int hit = engine::RoundToInt(damage);
    SetCurHpChange(-hit);
    ShowDamageText(-hit, ControllerObject(), damageType);
    if (!IsDead()) return;
    Balance();
    PlayDissolve(true);
    // The step belongs to this use of the model and of its on-screen fighter: a fight that ended in between
    // has given both back, and the step is dropped with them.
    FightControllerBase* controller = mFightController.Get();
    if (!controller) return;
    const engine::Lease fighter(*controller);
    // The killer is held as a Ref because it may be gone when the delay ends; the report then
    // carries null. The dissolve is reset before DestroyEntity, whose handler may free this
    // fighter.
    Timer::DelayCallBack(*this, DEATH_FADE,
                         [this, fighter, controller, killer = Ref<FightEntity>(from)](const EventArgs&) {
                             if (!fighter.IsValid() || mFightController.Get() != controller) return;
                             PlayDissolve(false);
                             DestroyEntity(killer.Get());
                         });
}

void FightEntity::CreateDamage(float damage, FightControllerBase& target, DamageType damageType) {
    if (engine::Random::Range(0.0f, 1.0f) < CriticalHit) {
        damage *= 1.2f;
        damageType = DamageType::Critical;
    }
    // The steals use the damage sent out, after the critical factor but before the defender's
    // block, barrier or reduction. A hit of 50 turned critical steals from 60, even if it is then
    // blocked.
    StealLife(damage);
    StealMana(damage);
    const std::shared_ptr<FightEntity> defender = target.mFightEntity;
    if (!defender) return;
    // The shared pointer keeps the defender's memory alive but not its use: a pooled model can be
    // given back while still referenced. The leases detect that for both sides.
    const engine::Lease self(*this), other(*defender);
    if (defender->ReflectDamage > 0) {
        // The reflected part goes to GetDamaged, not CreateDamage, so it can't turn critical,
        // steal or be reflected again. With ReflectDamage 0.2, a hit of 60 returns 12, which this
        // fighter's own block and reductions still apply to.
        GetDamaged(damage * defender->ReflectDamage, defender.get(), DamageType::ReflectDamage);
        // A reflected hit that killed the player has ended the fight, and both models with it.
        if (!self.IsValid() || !other.IsValid()) return;
    }
    defender->GetDamaged(damage, this, damageType);
}

// A dead fighter is always missed, without a text. Otherwise the attacker's Accurate must reach a
// roll between 0 and Agility: with Accurate 10 against Agility 15, a roll of 10 hits and 11
// misses. Accurate equal to or above Agility can't miss.
bool FightEntity::MissOrNot(FightEntity& attacker) {
    if (IsDead()) return true;
    const int roll = engine::Random::Range(0, Agility);
    if (attacker.Accurate < roll) {
        ShowMissText(ControllerObject());
        return true;
    }
    return false;
}

int FightEntity::GetCurSkillLevel(int) {
    return 1;
}

void FightEntity::Action(double fightTimeCount, FightControllerBase& actor, FightControllerBase& target,
                         const FightGroup& friendlyGroup, const FightGroup& enemyGroup) {
    // Stamped before the choice, so the turn counts as taken even when no action is found.
    mLastActionTimeCount = fightTimeCount;
    // Held here, since the turn may end the fight and give the action back.
    const std::shared_ptr<ActionBase> action =
        GetAction(fightTimeCount, actor, target, friendlyGroup, enemyGroup);
    if (!action) return;
    action->Action(fightTimeCount, GetCurSkillLevel(action->SkillID), actor, target, friendlyGroup,
                   enemyGroup);
}

std::shared_ptr<ActionBase> FightEntity::GetAction(double fightTimeCount, FightControllerBase&,
                                                   FightControllerBase&, const FightGroup&,
                                                   const FightGroup&) {
    if (!mSkillInfo) return mNorAtkAction;
    // Highest priority first; equal priorities keep their order. The pool itself is reordered. The
    // first skill to pass every test wins, so a failed roll gives the next one its chance.
    std::ranges::stable_sort(mSkillPool, std::greater{}, &ActionBase::SkillPriority);
    for (const auto& action : mSkillPool) {
        const auto learnt = mSkillInfo->find(action->SkillID);
        if (learnt == mSkillInfo->end() || !learnt->second) continue;
        const SkillAttri& skill = *learnt->second;
        if (skill.active <= 0 || action->SkillPriority <= 0 || skill.curLevel <= 0) continue;
        const MagicConfig* row = CsvDataMgr::MagicTable.GetMagicConfig(action->SkillID);
        if (!row) continue;
        // A LastUsedTime of 0 means not used yet and skips the cooldown. With skillCD 5 and a last
        // use at 10, the skill is passed over at 13 and eligible at 15.
        if (action->LastUsedTime != 0 && fightTimeCount - action->LastUsedTime < row->skillCD) {
            continue;
        }
        // Mana is only compared here, not spent. An empty mana or activeRate column means no such
        // condition.
        if (!row->mana.IsEmpty() && row->mana.At(skill.curLevel) > CurMP) continue;
        if (!row->activeRate.IsEmpty() &&
            row->activeRate.At(skill.curLevel) < engine::Random::Range(1, 100)) {
            continue;
        }
        // A lasting skill that is still in effect isn't cast again.
        if (row->acttime >= 1 && action->InEffect == 1) continue;
        return action;
    }
    return mNorAtkAction;
}

// AttackSpeed shortens the base from 1.5 s down to 0.5 s, reached at 20; QuickAttackSpeed then
// divides it. With both at 0 the interval is 1.5 / 1.15, about 1.3 s; with 10 and 85 it is 1.0 /
// 2.0 = 0.5 s.
float FightEntity::GetAttackInterval() const {
    const float base = std::clamp(1.5f - 0.05f * AttackSpeed, 0.5f, 1.5f);
    return base / (static_cast<float>(QuickAttackSpeed + 115) * 0.01f);
}

bool FightEntity::ActionCheck(double timeInterval) const {
    return GetAttackInterval() < timeInterval;
}

void FightEntity::SetCurHpChange(int change) {
    if (IsDead()) return;
    // The sum is made in long long so that a huge change can't overflow, then held within 0 and
    // MaxHP: 30 HP and a change of -50 give 0. The inner max keeps the upper bound from falling
    // below the lower one, which std::clamp doesn't allow.
    CurHP = static_cast<int>(
        std::clamp<long long>(static_cast<long long>(CurHP) + change, 0, std::max(MaxHP, 0)));
    FightControllerBase* controller = mFightController.Get();
    if (!controller) return;
    controller->SetBloodBar(Ratio(CurHP, MaxHP));
    if (controller->mControllerType == ControllerType::MainPlayer) {
        GlobalEvent::DispatchEvent(EventDefine::CURHPUPDATE, {Ratio(CurHP, MaxHP)});
    }
}

void FightEntity::SetCurMpChange(int change) {
    if (IsDead()) return;
    CurMP = static_cast<int>(
        std::clamp<long long>(static_cast<long long>(CurMP) + change, 0, std::max(MaxMP, 0)));
    const FightControllerBase* controller = mFightController.Get();
    if (controller && controller->mControllerType == ControllerType::MainPlayer) {
        GlobalEvent::DispatchEvent(EventDefine::CURMPUPDATE, {Ratio(CurMP, MaxMP)});
    }
}

void FightEntity::GetMpConsume(int consume) {
    if (IsDead()) return;
    SetCurMpChange(-consume);
}

// Writes the values directly, because SetCurHpChange and SetCurMpChange ignore a dead fighter.
void FightEntity::Reborn() {
    CurHP = MaxHP;
    GlobalEvent::DispatchEvent(EventDefine::CURHPUPDATE, {Ratio(CurHP, MaxHP)});
    CurMP = MaxMP;
    GlobalEvent::DispatchEvent(EventDefine::CURMPUPDATE, {Ratio(CurMP, MaxMP)});
}

void FightEntity::GetHpRecover(float recover, RecoverFrom from) {
    if (recover <= 0) return;
    // The bonus applies to medicine alone: 40 with MedicineEffect 0.5 becomes 60. The text shows
    // that amount even when the clamp to MaxHP lets less through.
    if (from == RecoverFrom::Medicine) recover *= MedicineEffect + 1;
    const int amount = engine::RoundToInt(recover);
    ShowRecoverText(amount, ControllerObject(), RecoverType::HPRecover);
    SetCurHpChange(amount);
}

void FightEntity::GetMpRecover(float recover, RecoverFrom from) {
    if (recover <= 0) return;
    if (from == RecoverFrom::Medicine) recover *= MedicineEffect + 1;
    const int amount = engine::RoundToInt(recover);
    ShowRecoverText(amount, ControllerObject(), RecoverType::MPRecover);
    SetCurMpChange(amount);
}

void FightEntity::StealLife(float damage) {
    if (LifeSteal <= 0) return;
    // LifeSteal 50 on 200 damage with StealIncreaseRate 0.2 heals 12. A result that rounds to 0 is
    // dropped, so no empty recovery text appears.
    const int amount = engine::RoundToInt(LifeSteal * 0.001 * damage * (StealIncreaseRate + 1));
    if (amount > 0) GetHpRecover(static_cast<float>(amount), RecoverFrom::None);
}

void FightEntity::StealMana(float damage) {
    if (ManaSteal <= 0) return;
    const int amount = engine::RoundToInt(ManaSteal * 0.001 * damage * (StealIncreaseRate + 1));
    if (amount > 0) GetMpRecover(static_cast<float>(amount), RecoverFrom::None);
}

void FightEntity::stone(FightEntity& source, float duration) {
    FightControllerBase* controller = mFightController.Get();
    // A fighter already in paralysis keeps its running buff; a second stun doesn't restart the
    // duration.
    if (!controller || controller->mCurFightControllerState == EnumFightControllerState::Paralysis) return;
    controller->AddBuff(BuffEntity::Make(PARALYSIS_BUFF, BuffType::Paralysis, source, *this, duration, 0));
}

void FightEntity::DestroyEntity(FightEntity* killer) {
    GlobalEvent::DispatchEvent(EventDefine::ENTITYDEAD, {mFightController.Get(), killer});
}

void FightEntity::ShowDamageText(int damage, Object* parent, DamageType type) {
    const char* format = "<color=#ff0000>{}</color>";
    switch (type) {
        case DamageType::MaigicDamage: format = "<color=#A52FED>{}</color>"; break;
        case DamageType::PosionDamage: format = "<color=#40D03D>中毒{}</color>"; break;
        case DamageType::FireDamage: format = "<color=#FF6B00>燃烧{}</color>"; break;
        case DamageType::Critical: format = "<color=#FFE072>暴击{}</color>"; break;
        case DamageType::ReflectDamage: format = "<color=#ffffff>反伤{}</color>"; break;
        default: break;
    }
    enqueueTextShow(parent, fmt::format(fmt::runtime(format), damage));
}

void FightEntity::ShowMissText(Object* parent) {
    enqueueTextShow(parent, "<color=#ffffff>Miss</color>");
}

void FightEntity::ShowBlockText(Object* parent) {
    enqueueTextShow(parent, "<color=#ffffff>格挡</color>");
}

void FightEntity::ShowRecoverText(int recover, Object* parent, RecoverType type) {
    if (type == RecoverType::HPRecover) {
        enqueueTextShow(parent, fmt::format("<color=#00ff00>回复{}</color>", recover));
    } else if (type == RecoverType::MPRecover) {
        enqueueTextShow(parent, fmt::format("<color=#00C7FF>回复{}</color>", recover));
    }
}

void FightEntity::enqueueTextShow(Object* parent, std::string text) {
    if (!parent) return;
    PoolManager::GetObj(*this, GlobalConfig::PreabTextDamage,
                        [this, parent = Ref<Object>(parent), text = std::move(text)](Object* made) {
                            if (!made) return;
                            FightControllerBase* controller = mFightController.Get();
                            // The fighter may have been unlinked or its object destroyed before
                            // the text object arrives, so both are checked again and the unused
                            // object goes back to its pool.
                            if (!controller || !parent) {
                                PoolManager::PushObj(GlobalConfig::PreabTextDamage, *made);
                                return;
                            }
                            // Stays hidden until the fighter takes it from the queue. Scale and
                            // position are set after the parent because both are local to it.
                            made->SetActive(false);
                            if (auto* label = made->GetComponent<Text>()) label->SetText(text);
                            made->SetParent(parent.Get());
                            made->transform.localScale = Vec3(1);
                            made->transform.SetLocalPosition(Vec3(0));
                            controller->mTextShowQueue.emplace_back(made);
                        });
}

// With null the HP and MP still change, but bars, texts and dissolves stop, and a death is no
// longer reported after the delay.
void FightEntity::SetFightController(FightControllerBase* controller) {
    mFightController = controller;
}

}  // namespace game
