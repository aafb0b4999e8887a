/*
 * Implements the player's attacking skills on top of ActionBase. Each use() binds the object to
 * its skill row, and Action then spends mana, plays effects, stamps the time and strikes. Where
 * the miss roll stands among these steps decides whether a miss costs anything. Any blow can end
 * the fight, so the skills that strike several fighters work on their own copy of the targets and
 * ask the turn's lease before each blow. The models are held as shared pointers for the whole
 * turn.
 */
#include "fight/AttackSkills.h"

#include <algorithm>

#include "config/GlobalConfig.h"
#include "core/ReferencePool.h"
#include "engine/base/Random.h"
#include "engine/scene/Object.h"
#include "fight/BuffEntity.h"
#include "fight/FightControllerBase.h"

namespace game {

namespace {

// A per-level percentage as a factor.
float Percent(const PerLevel<int>& column, int level) {
    // A table value of 130 becomes 1.3.
    return static_cast<float>(column.At(level)) / 100;
}

float ScaledAttack(const FightEntity& actor, float scale) {
    // The bounds are scaled before the roll: a scale of 1.5 on an attack of 10 to 20 draws from 15
    // to 30.
    return engine::Random::Range(scale * static_cast<float>(actor.MinATK),
                                 scale * static_cast<float>(actor.MaxATK));
}

}  // namespace

void JiChuJianShu::use() {
    Setup(GlobalConfig::JICHUJIANSHU);
}

void CangJianShu::use() {
    Setup(GlobalConfig::CANGJIANSHU);
}

void CangJianShu::Action(double fightTimeCount, int level, FightControllerBase& actor,
                         FightControllerBase& target, const FightGroup&, const FightGroup& enemyGroup) {
    const std::shared_ptr<FightEntity> attacker = actor.mFightEntity, defender = target.mFightEntity;
    if (!attacker) return;
    // Taken before anything is spent or struck, so that it stands for the use that began this
    // turn.
    const TurnLease turn = BeginTurn(actor);
    const MagicConfig& row = Row();
    mActor = &actor;
    SpendMana(*attacker, level);
    const FightGroup column = GetGroupInOneColumn(target, enemyGroup);
    if (row.effect != 0) {
        for (const auto& member : column) {
            if (member) PlaySFX(member->GetObject(), attacker->AttackSpeed, false, 0, 1);
        }
    }
    LastUsedTime = fightTimeCount;
    // This comes after the payment, the effects and the stamp, so a miss or a level below 1 has
    // already cost them. The level is tested before rate1 is read.
    if (!turn.IsValid() || !defender || defender->MissOrNot(*attacker) || level < 1) return;
    const int attack =
        LuckyRoll(*attacker) ? attacker->MaxATK : engine::Random::Range(attacker->MinATK, attacker->MaxATK);
    // Here rate1 scales the defence and not the attack. With rate1 at 60, a defence of 50 counts
    // as 30, so an attack of 100 gives a `struck` of 70.
    const float scale = Percent(row.rate1, level);
    const float defence = engine::Random::Range(scale * static_cast<float>(defender->MinAdDefence),
                                                scale * static_cast<float>(defender->MaxAdDefence));
    const float struck = ClampDamage(static_cast<float>(attack) - defence);
    // A target alone in its column takes the reduced blow, 70 in the example above. With others in
    // the column it takes 100 and they take 70 each, whatever their own defence is.
    if (column.size() == 1) {
        CreateDamage(struck, actor, target, DamageType::PhysicalDamage);
        return;
    }
    // The target takes the blow whole; the others behind or before it take it through its defence.
    for (const auto& member : column) {
        if (!turn.IsValid()) return;
        FightControllerBase* hit = member.Get();
        if (!hit) continue;
        const float damage = hit == &target ? ClampDamage(static_cast<float>(attack)) : struck;
        CreateDamage(damage, actor, *hit, DamageType::PhysicalDamage);
    }
}

void XueWuChangKong::use() {
    Setup(GlobalConfig::XUEWUCHANGKONG);
}

void XueWuChangKong::Action(double fightTimeCount, int level, FightControllerBase& actor,
                            FightControllerBase& target, const FightGroup&, const FightGroup& enemyGroup) {
    const std::shared_ptr<FightEntity> attacker = actor.mFightEntity, defender = target.mFightEntity;
    // One miss roll against the chosen target decides for the whole row. It stands before the
    // payment, so a miss leaves mana and cooldown as they were.
    if (!attacker || !defender || defender->MissOrNot(*attacker)) return;
    const TurnLease turn = BeginTurn(actor);
    // The turn's lease covers only the attacker's side, so the target's model needs a lease of its
    // own.
    const engine::Lease primary(*defender);
    const MagicConfig& row = Row();
    mActor = &actor;
    SpendMana(*attacker, level);
    const FightGroup line = GetGroupInOneLine(target, enemyGroup);
    if (row.effect != 0) {
        for (const auto& member : line) {
            if (member) PlaySFX(member->GetObject(), attacker->AttackSpeed, false, 0, 1);
        }
    }
    LastUsedTime = fightTimeCount;
    for (const auto& member : line) {
        // The defence of each blow is drawn from the primary target's, so the row ends with it.
        if (level < 1 || !turn.IsValid() || !primary.IsValid()) return;
        FightControllerBase* hit = member.Get();
        if (!hit) continue;
        // Luck, attack and defence are rolled anew for each blow. A lucky blow takes MaxATK
        // without rate1: at 80 percent and an attack of 50 to 100, an ordinary blow draws from 40
        // to 80 and a lucky one has 100.
        const float attack = LuckyRoll(*attacker) ? static_cast<float>(attacker->MaxATK)
                                                  : ScaledAttack(*attacker, Percent(row.rate1, level));
        const int defence = engine::Random::Range(defender->MinAdDefence, defender->MaxAdDefence);
        CreateDamage(ClampDamage(attack - static_cast<float>(defence)), actor, *hit,
                     DamageType::PhysicalDamage);
    }
}

void NiHuoYiJian::use() {
    Setup(GlobalConfig::NIHUOYIJIAN);
}

void NiHuoYiJian::Action(double fightTimeCount, int level, FightControllerBase& actor,
                         FightControllerBase& target, const FightGroup& friendlyGroup,
                         const FightGroup& enemyGroup) {
    const TurnLease turn = BeginTurn(actor);
    // The base step pays and stamps before the miss roll below, so a miss still costs the mana and
    // starts the cooldown.
    ActionBase::Action(fightTimeCount, level, actor, target, friendlyGroup, enemyGroup);
    const std::shared_ptr<FightEntity> attacker = actor.mFightEntity, defender = target.mFightEntity;
    if (!turn.IsValid() || !attacker || !defender || defender->MissOrNot(*attacker)) return;
    // Row() is called only after the lease was checked, since free() sets SkillID to 0 and the
    // lookup would then use that. At rate1 150 a lucky attack with MaxATK 100 has 150, and a
    // defence of 30 leaves 120.
    const float scale = Percent(Row().rate1, level);
    const float attack =
        LuckyRoll(*attacker) ? scale * static_cast<float>(attacker->MaxATK) : ScaledAttack(*attacker, scale);
    const int defence = engine::Random::Range(defender->MinAdDefence, defender->MaxAdDefence);
    CreateDamage(ClampDamage(attack - static_cast<float>(defence)), actor, target,
                 DamageType::PhysicalDamage);
}

void ShiHunDaoFa::use() {
    Setup(GlobalConfig::SHIHUNDAOFA);
}

void ShiHunDaoFa::Action(double fightTimeCount, int level, FightControllerBase& actor,
                         FightControllerBase& target, const FightGroup&, const FightGroup& enemyGroup) {
    const std::shared_ptr<FightEntity> attacker = actor.mFightEntity, defender = target.mFightEntity;
    // The chosen target's miss roll decides for all enemies, and nothing is paid before it. The
    // enemies in the loop get no roll of their own.
    if (!attacker || !defender || defender->MissOrNot(*attacker)) return;
    const TurnLease turn = BeginTurn(actor);
    const MagicConfig& row = Row();
    mActor = &actor;
    SpendMana(*attacker, level);
    // A copy: a death in the middle may clear the fight's own list.
    const FightGroup enemies = enemyGroup;  // NOLINT(performance-unnecessary-copy-initialization)
    if (row.effect != 0) {
        for (const auto& enemy : enemies) {
            if (enemy) PlaySFX(enemy->GetObject(), attacker->AttackSpeed, false, 0, 1);
        }
    }
    LastUsedTime = fightTimeCount;
    for (const auto& enemy : enemies) {
        if (!turn.IsValid()) return;
        FightControllerBase* hit = enemy.Get();
        // Holding the model keeps it alive through the blow, so the comparison further down can
        // tell whether the fighter still has the same one.
        const std::shared_ptr<FightEntity> victim = hit ? hit->mFightEntity : nullptr;
        if (!victim) continue;
        const bool lucky = LuckyRoll(*attacker);
        const int magic =
            lucky ? attacker->MaxMagic : engine::Random::Range(attacker->MinMagic, attacker->MaxMagic);
        // rate2 scales the defence and rate1 the magic. Magic 200 at rate1 120 makes 240, a
        // defence of 40 at rate2 50 makes 20, and the damage is 220.
        const float shield = Percent(row.rate2, level);
        const float defence = engine::Random::Range(shield * static_cast<float>(victim->MinApDefence),
                                                    shield * static_cast<float>(victim->MaxApDefence));
        const float damage = ClampDamage(Percent(row.rate1, level) * static_cast<float>(magic) - defence);
        CreateDamage(damage, actor, *hit, DamageType::MaigicDamage);
        // The roll is one of 0 to 99, so a chance of 30 poisons 30 times in 100 and a chance of 0
        // never does. If the blow ended the turn, the check at the top of the loop returns.
        if (!turn.IsValid() || !row.buff || engine::Random::Range(0, 100) >= row.buff->chance) continue;
        // The poison draws its magic afresh but shares the luck of the blow, so a lucky blow also
        // gives the strongest poison.
        const int magic2 =
            lucky ? attacker->MaxMagic : engine::Random::Range(attacker->MinMagic, attacker->MaxMagic);
        const float perTick =
            std::clamp(row.buffrate.At(level) / 100 * static_cast<float>(magic2), 1.0f, 99999.0f);
        auto poison = BuffEntity::Make(row.buff->id, BuffType::poisoning, *attacker, *victim,
                                       row.buff->duration, fightTimeCount, perTick, DamageType::PosionDamage);
        // The fighter that was struck holds the buff; one that has left the fight in between takes none.
        if (hit->mFightEntity == victim) {
            hit->AddBuff(std::move(poison));
        } else {
            // Nothing else has taken this buff, so it is handed back to the pool here.
            ReferencePool::Release(std::move(poison));
        }
    }
}

}  // namespace game
