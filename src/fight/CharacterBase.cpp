/*
 * Models the player's side of a fight: attributes arrive by global event, and incoming and
 * outgoing hits pass through the worn special rings. use registers the handlers and fills the
 * skill list, and free takes the handlers off again. A hit on the player goes through block,
 * barrier, reduction and the mana ring before HP drops. IsDead is more than a question, since it
 * may spend a revive charge, and the damage, dodge and targeting code all call it.
 */
#include "fight/CharacterBase.h"

#include <algorithm>

#include "character/EquipDataManager.h"
#include "character/ItemData.h"
#include "character/SkillAttri.h"
#include "character/UserAttri.h"
#include "config/GlobalConfig.h"
#include "core/GlobalEvent.h"
#include "core/ReferencePool.h"
#include "engine/base/Numbers.h"
#include "engine/base/Random.h"
#include "fight/AttackSkills.h"
#include "fight/FightControllerBase.h"
#include "fight/MeleeActions.h"
#include "fight/SupportSkills.h"

namespace game {

namespace {

// Adding and removing an event use the same member pointer, so the two match. The declared type
// also picks the EventArgs overload.
constexpr void (CharacterBase::*INFO_HANDLER)(const EventArgs&) = &CharacterBase::CharacterInfoUpdate;
constexpr void (CharacterBase::*SKILL_HANDLER)(const EventArgs&) = &CharacterBase::CharacterSkillUpdate;

// Paralysis from the ring: seconds on a boss, and on any other fighter.
constexpr float BOSS_STONE = 1, OTHER_STONE = 5;

}  // namespace

void CharacterBase::use() {
    FightEntity::use();
    mFightEntityType = FightEntityType::Charactor;
    GlobalEvent::AddEvent(EventDefine::CHARACTORINFOCHANGE, {*this, INFO_HANDLER});
    GlobalEvent::AddEvent(EventDefine::CHARACTORSKILLCHANGE, {*this, SKILL_HANDLER});
    // Ties of priority keep this order.
    mSkillPool.push_back(ReferencePool::Acquire<JiChuJianShu>());
    mSkillPool.push_back(ReferencePool::Acquire<CangJianShu>());
    mSkillPool.push_back(ReferencePool::Acquire<XueWuChangKong>());
    mSkillPool.push_back(ReferencePool::Acquire<NiHuoYiJian>());
    mSkillPool.push_back(ReferencePool::Acquire<HuiChunDaoFa>());
    mSkillPool.push_back(ReferencePool::Acquire<ShiHunDaoFa>());
    mSkillPool.push_back(ReferencePool::Acquire<MoFaJieJie>());
    mNorAtkAction = ReferencePool::Acquire<NormalAttackAction>();
}

void CharacterBase::free() {
    FightEntity::free();
    // The pool keeps the object alive after this, so a handler left registered would still write
    // into it.
    GlobalEvent::RemoveEvent(EventDefine::CHARACTORINFOCHANGE, {*this, INFO_HANDLER});
    GlobalEvent::RemoveEvent(EventDefine::CHARACTORSKILLCHANGE, {*this, SKILL_HANDLER});
}

void CharacterBase::CharacterInfoUpdate(const EventArgs& args) {
    // The sender must pass exactly these types in this order; any_cast throws on another type.
    CharacterInfoUpdate(std::any_cast<ControllerType>(args.at(0)),
                        std::any_cast<const UserAttri&>(args.at(1)));
}

void CharacterBase::CharacterInfoUpdate(ControllerType controllerType, const UserAttri& charactor) {
    const FightControllerBase* controller = mFightController.Get();
    // Every listening fighter gets the event, so an update for another kind of controller, or one
    // that comes while no controller is linked, is ignored.
    if (!controller || controller->mControllerType != controllerType) return;
    CurHP = MaxHP = charactor.MaxHP;
    CurMP = MaxMP = charactor.MaxMP;
    MinATK = charactor.MinATK;
    MaxATK = charactor.MaxATK;
    MinMagic = charactor.MinMagic;
    MaxMagic = charactor.MaxMagic;
    MaxAdDefence = charactor.MaxAdDefence;
    MinAdDefence = charactor.MinAdDefence;
    MaxApDefence = charactor.MaxApDefence;
    MinApDefence = charactor.MinApDefence;
    Luck = charactor.Luck;
    AttackSpeed = charactor.AttackSpeed;
    Accurate = charactor.Accurate;
    QuickAttackSpeed = charactor.QuickAttackSpeed;
    WristStrength = charactor.WristStrength;
    WearStrength = charactor.WearStrength;
    Burden = charactor.Burden;
    Agility = charactor.Agility;
    LifeSteal = charactor.LifeSteal;
    ManaSteal = charactor.ManaSteal;
    // Speed is scaled by 100, so 2 in the totals becomes 200 here, while the range is the same for
    // every player.
    MoveSpeed = charactor.MoveSpeed * 100;
    AttackRange = 300;
}

void CharacterBase::CharacterSkillUpdate(const EventArgs& args) {
    // Skills learnt during a fight count from the next fight; the records of known ones are shared already.
    (void)std::any_cast<ControllerType>(args.at(0));
    (void)args.at(1);
}

void CharacterBase::CharacterSkillUpdate(ControllerType controllerType, const SkillInfo& skill) {
    const FightControllerBase* controller = mFightController.Get();
    if (!controller || controller->mControllerType != controllerType) return;
    mSkillInfo = skill;
}

int CharacterBase::GetCurSkillLevel(int id) {
    if (id <= 0 || id == 200 || id == 300 || id == 400) return 1;
    // No skill map, an unlearnt skill and an empty record all count as level 1, so callers need no
    // check of their own.
    if (!mSkillInfo) return 1;
    const auto learnt = mSkillInfo->find(id);
    return learnt == mSkillInfo->end() || !learnt->second ? 1 : learnt->second->curLevel;
}

ItemData* CharacterBase::WornRing(int id) {
    // A ring taken off leaves an emptied record in its slot, which GetWorn passes over.
    return EquipDataManager::Instance().GetWorn(GlobalConfig::SpecialRingType, id);
}

// Asking at 0 HP has an effect: with 2 charges on the ring, one is spent, Reborn runs and the
// answer is false. Whichever caller asks first after the HP runs out pays the charge.
bool CharacterBase::IsDead() {
    if (CurHP > 0) return false;
    ItemData* ring = WornRing(GlobalConfig::RingChongSheng);
    if (ring && ring->Rebirth > 0) {
        --ring->Rebirth;
        Reborn();
        return false;
    }
    return true;
}

void CharacterBase::GetDamaged(float damage, FightEntity* from, DamageType damageType) {
    if (damage <= 0 || IsDead()) return;
    // Rolled before any reduction, and a blocked hit costs neither HP nor mana.
    if (engine::Random::Range(0.0f, 1.0f) < Block) {
        ShowBlockText(ControllerObject());
        return;
    }
    // With a barrier factor of 0.8 and a reduction of 0.25, 100 damage becomes 80 and then 60. The
    // mana ring comes last, so MP pays only for what is left.
    damage *= BarrierFactor();
    damage *= 1 - ReduceDamage;
    damage = MoFaRingCheck(damage);
    const int hit = engine::RoundToInt(damage);
    // A rest that rounds to 0 ends here, without a text or a change of HP.
    if (hit <= 0) return;
    SetCurHpChange(-hit);
    ShowDamageText(-hit, ControllerObject(), damageType);
    // A killing hit spends the revive charge here, in which case the fight goes on.
    if (IsDead() && mFightController) {
        Balance();
        DestroyEntity(from);
    }
}

void CharacterBase::CreateDamage(float damage, FightControllerBase& target, DamageType damageType) {
    // The hit may end the fight and send this fighter back to its pool; the lease tells, and the
    // ring's roll is then left out.
    const engine::Lease self(*this);
    FightEntity::CreateDamage(damage, target, damageType);
    if (self.IsValid()) MiBiRingCheck(target);
}

// With MaxHP 1000, HP 600 and damage 200, the first 100 reach HP and the other 100 cost 150 MP.
// With only 90 MP, all 90 go and the unpaid 60 return as 39.6, so HP takes 139.6.
float CharacterBase::MoFaRingCheck(float damage) {
    if (!WornRing(GlobalConfig::RingMoFa) || CurMP <= 0) return damage;
    const float half = static_cast<float>(MaxHP) * 0.5f;
    const float hp = static_cast<float>(CurHP);
    // A hit that leaves at least half of the HP costs no mana.
    if (hp - damage >= half) return damage;
    // Past half of the HP, MP pays for the damage at 1.5 MP a point; what MP cannot pay reaches HP at 0.66.
    const float above = hp > half ? hp - half : 0;
    if (hp > half && damage <= above) return damage;
    // At or below half, above is 0 and MP is asked for the whole hit: 200 damage needs 300 MP.
    const float need = (damage - above) * 1.5f;
    const int mana = CurMP;
    if (need > static_cast<float>(mana)) {
        GetMpConsume(mana);
        return above + (need - static_cast<float>(mana)) * 0.66f;
    }
    GetMpConsume(engine::RoundToInt(need));
    return above;
}

void CharacterBase::MiBiRingCheck(FightControllerBase& target) {
    FightEntity* defender = target.mFightEntity.get();
    if (!defender || !WornRing(GlobalConfig::RingDingHun)) return;
    // Paralyses when an integer of [1, bound) is 1; accuracy above the target's agility lowers the bound.
    const float lead = static_cast<float>(Accurate - defender->Agility) * 1.5f;
    // A lead of 4 accuracy gives 6 and a bound of 16, one chance in 15. From a lead of 10 on the
    // cap of 15 holds: bound 7, one in 6. Accuracy below the agility gives 22, one in 21.
    const int bound = lead < 0 ? 22 : engine::TruncateToInt(22 - std::min(lead, 15.0f));
    if (engine::Random::Range(1, bound) != 1) return;
    defender->stone(*this, defender->mEntityType == GlobalConfig::MonsterTypeBoss ? BOSS_STONE : OTHER_STONE);
}

bool CharacterBase::MissOrNot(FightEntity& attacker) {
    // A dead fighter cannot be hit, and no miss text is shown for it.
    if (IsDead()) return true;
    // With agility 20 and accuracy 15 the roll is 1 to 19, and 1 to 14 hit.
    const int roll = engine::Random::Range(1, Agility);
    if (roll < attacker.Accurate) {
        if (!WornRing(GlobalConfig::RingNiYin)) return false;
        // The dodging ring turns a hit into a miss when an integer of [lower, 9) is 8.
        const int lower = std::clamp(Agility - attacker.Accurate, 0, 7);
        if (engine::Random::Range(lower, 9) != 8) return false;
    }
    ShowMissText(ControllerObject());
    return true;
}

}  // namespace game
