/*
 * Carries out two kinds of support skill: a heal for every friend and a barrier on the caster. In
 * each, use picks the table row through Setup, and Action takes a turn lease, pays the cost and
 * applies the effect. The heal checks its lease again before each friend, because healing one may
 * end the turn. ZhiLiaoShu shares the whole heal and replaces only the per-tick formula.
 */
#include "fight/SupportSkills.h"

#include <cmath>

#include "config/GlobalConfig.h"
#include "engine/base/Random.h"
#include "engine/scene/Object.h"
#include "fight/BuffEntity.h"
#include "fight/FightControllerBase.h"
#include "fight/SfxNode.h"

namespace game {

void HuiChunDaoFa::use() {
    Setup(GlobalConfig::HUICHUNDAOFA);
}

// With MaxMagic 300 and a rate of 15 this gives 45 per tick; a Charactor gets half, 22.5, floored
// to 22.
float HuiChunDaoFa::PerTick(const FightEntity& actor, const FightEntity& healed, int level) const {
    float perTick = static_cast<float>(actor.MaxMagic) * Row().buffrate.At(level) / 100;
    if (healed.mFightEntityType == FightEntityType::Charactor) perTick /= 2;
    return std::floor(perTick);
}

void HuiChunDaoFa::Action(double fightTimeCount, int level, FightControllerBase& actor, FightControllerBase&,
                          const FightGroup& friendlyGroup, const FightGroup&) {
    // Holding the shared pointer keeps the healer's entity alive through the loop, even if the
    // controller lets go of it.
    const std::shared_ptr<FightEntity> healer = actor.mFightEntity;
    if (!healer) return;
    const TurnLease turn = BeginTurn(actor);
    const MagicConfig& row = Row();
    // With a SkillID of 0 or less the heal costs no mana and shows no effect, but its time of use
    // is still noted.
    if (SkillID > 0) {
        SpendMana(*healer, level);
        LastUsedTime = fightTimeCount;
        if (row.effect > 0) PlaySFX(actor.GetObject(), healer->AttackSpeed, false, 0, 1);
    } else {
        LastUsedTime = fightTimeCount;
    }
    const auto amount = static_cast<float>(row.rate1.At(level));
    // A copy: a death in the middle may clear the fight's own list.
    const FightGroup friends = friendlyGroup;  // NOLINT(performance-unnecessary-copy-initialization)
    for (const auto& friendRef : friends) {
        if (!turn.IsValid()) return;
        FightControllerBase* fellow = friendRef.Get();
        const std::shared_ptr<FightEntity> healed = fellow ? fellow->mFightEntity : nullptr;
        if (!healed) continue;
        healed->GetHpRecover(amount, RecoverFrom::None);
        // Each friend gets its own roll, and a roll equal to the chance fails. The direct heal
        // above has been given either way.
        if (!row.buff || engine::Random::Range(0, 100) >= row.buff->chance) continue;
        fellow->AddBuff(BuffEntity::Make(row.buff->id, BuffType::Heal, *healer, *healed, row.buff->duration,
                                         fightTimeCount, PerTick(*healer, *healed, level)));
    }
}

void ZhiLiaoShu::use() {
    Setup(GlobalConfig::HUICHUNDAOFA);
}

// The rate is a factor here, so nothing is divided by 100: 0.15 with MaxMagic 300 gives 45, and 22
// for a Charactor. The inherited Action reaches this through the virtual call.
float ZhiLiaoShu::PerTick(const FightEntity& actor, const FightEntity& healed, int level) const {
    float perTick = Row().buffrate.At(level) * static_cast<float>(actor.MaxMagic);
    if (healed.mFightEntityType == FightEntityType::Charactor) perTick /= 2;
    return std::floor(perTick);
}

void MoFaJieJie::use() {
    Setup(GlobalConfig::MOFAJIEJIE);
}

void MoFaJieJie::Action(double fightTimeCount, int level, FightControllerBase& actor, FightControllerBase&,
                        const FightGroup&, const FightGroup&) {
    const std::shared_ptr<FightEntity> caster = actor.mFightEntity;
    if (!caster) return;
    const TurnLease turn = BeginTurn(actor);
    mActor = &actor;
    SpendMana(*caster, level);
    // The effect loops on the player until its on-screen fighter is freed.
    if (turn.IsValid() && Row().effect != 0) PlaySFX(actor.GetObject(), caster->AttackSpeed, false, -1, 1);
    LastUsedTime = fightTimeCount;
    // Set even when the lease has lapsed and no effect was shown; only a missing caster leaves the
    // barrier down.
    InEffect = 1;
}

void MoFaJieJie::EffectEnd() {
    if (SfxNode* node = mSfxNode.Get()) node->free();
    // Cleared because the freed node is back in its pool and may serve another effect; a second
    // call then frees nothing.
    mSfxNode = nullptr;
    InEffect = 0;
}

}  // namespace game
