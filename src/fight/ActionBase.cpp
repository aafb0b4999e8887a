/*
 * Holds the steps that the fight's actions share. Setup stores the id, and Row looks the skill row
 * up by it on each call, so mana and effects need an id that the table knows. Action pays, shows
 * the effect and stamps the time without dealing damage. MeleeBlow rolls a hit and passes it to
 * CreateDamage, which gives it to the actor's model.
 */
#include "fight/ActionBase.h"

#include <fmt/format.h>

#include <algorithm>

#include "config/CsvDataMgr.h"
#include "config/GlobalConfig.h"
#include "config/TableError.h"
#include "core/PoolManager.h"
#include "engine/base/Random.h"
#include "engine/scene/Object.h"
#include "fight/FightControllerBase.h"
#include "fight/SfxNode.h"

namespace game {

// InEffect and the two references are cleared here and not in Setup, so a pooled action must pass
// through this before its next use.
void ActionBase::free() {
    SkillID = 0;
    SkillPriority = 0;
    LastUsedTime = 0;
    InEffect = 0;
    mActor = nullptr;
    CurSfxNode = nullptr;
}

void ActionBase::Setup(int id) {
    SkillID = id;
    // Row() searches by SkillID, so the id has to be set first. An id without a row throws here.
    SkillPriority = Row().priority;
    LastUsedTime = 0;
}

const MagicConfig& ActionBase::Row() const {
    const MagicConfig* row = CsvDataMgr::MagicTable.GetMagicConfig(SkillID);
    if (!row) throw TableError(fmt::format("MagicTable has no row {}", SkillID));
    return *row;
}

ActionBase::TurnLease ActionBase::BeginTurn(FightControllerBase& actor) const {
    FightEntity* model = actor.mFightEntity.get();
    return {*this, actor, model ? engine::Lease(*model) : engine::Lease()};
}

void ActionBase::SpendMana(FightEntity& actor, int level) const {
    const MagicConfig& row = Row();
    if (!row.mana.IsEmpty()) actor.GetMpConsume(row.mana.At(level));
}

void ActionBase::Action(double fightTimeCount, int level, FightControllerBase& actor,
                        FightControllerBase& target, const FightGroup&, const FightGroup&) {
    mActor = &actor;
    // An action whose id is 0 never reaches Row(), which throws when it finds no row. Its use is
    // stamped all the same.
    if (SkillID > 0 && actor.mFightEntity) {
        SpendMana(*actor.mFightEntity, level);
        if (Row().effect != 0) PlaySFX(target.GetObject(), actor.mFightEntity->AttackSpeed, false, 0, 1);
    }
    LastUsedTime = fightTimeCount;
}

void ActionBase::CreateDamage(float damage, FightControllerBase& actor, FightControllerBase& target,
                              DamageType type) {
    // Held, since the hit may end the fight and give the model back.
    const std::shared_ptr<FightEntity> model = actor.mFightEntity;
    if (model) model->CreateDamage(damage, target, type);
}

void ActionBase::PlaySFX(Object& target, float atkSpd, bool follow, float duration, float scale) {
    // The target travels as a Ref and is resolved when the callback runs; SkillID is read at that
    // moment too. When one turn plays several effects, CurSfxNode keeps only the node that was set
    // last.
    PoolManager::GetObj(*this, GlobalConfig::PreabSfxNode,
                        [this, target = Ref<Object>(&target), atkSpd, follow, duration, scale](Object* made) {
                            if (!made) return;
                            auto* node = made->GetComponent<SfxNode>();
                            if (!node) {
                                // Without an SfxNode the object cannot play anything, so it goes
                                // back to the pool.
                                PoolManager::PushObj(GlobalConfig::PreabSfxNode, *made);
                                return;
                            }
                            CurSfxNode = node;
                            node->PlayAnim(SkillID, target.Get(), atkSpd, follow, duration, scale);
                        });
}

FightGroup ActionBase::GetGroupInOneLine(const FightControllerBase& target, const FightGroup& enemyGroup) {
    const bool front = target.mPosTag < 3;
    FightGroup line;
    for (const auto& enemy : enemyGroup) {
        if (enemy && (enemy->mPosTag < 3) == front) line.push_back(enemy);
    }
    return line;
}

FightGroup ActionBase::GetGroupInOneColumn(const FightControllerBase& target, const FightGroup& enemyGroup) {
    const int tag = target.mPosTag;
    FightGroup column;
    // A target in slot 1 matches 1 and 4, one in slot 5 matches 5 and 2; the remaining test falls
    // outside the slots.
    for (const auto& enemy : enemyGroup) {
        if (enemy && (enemy->mPosTag == tag || enemy->mPosTag == tag + 3 || enemy->mPosTag == tag - 3)) {
            column.push_back(enemy);
        }
    }
    return column;
}

bool ActionBase::LuckyRoll(const FightEntity& actor) {
    // Luck 0 gives a bound of 10, so the roll is one of 1 to 9. Luck 8 gives 2, which leaves only
    // 1, and every attack is lucky.
    const int bound = std::clamp(10 - actor.Luck, 1, 10);
    return engine::Random::Range(1, bound) == 1;
}

float ActionBase::ClampDamage(float damage) {
    return std::clamp(damage, 1.0f, 99999.0f);
}

void ActionBase::MeleeBlow(FightControllerBase& actor, FightControllerBase& target, bool magic,
                           DamageType type) {
    const std::shared_ptr<FightEntity> attacker = actor.mFightEntity, defender = target.mFightEntity;
    if (!attacker || !defender || defender->MissOrNot(*attacker)) return;
    const bool lucky = LuckyRoll(*attacker);
    // `magic` picks both the attack and the defence values, while `type` is merely passed on, so
    // the caller has to keep the two in step.
    const int low = magic ? attacker->MinMagic : attacker->MinATK;
    const int high = magic ? attacker->MaxMagic : attacker->MaxATK;
    const int attack = lucky ? high : engine::Random::Range(low, high);
    const int defence = magic ? engine::Random::Range(defender->MinApDefence, defender->MaxApDefence)
                              : engine::Random::Range(defender->MinAdDefence, defender->MaxAdDefence);
    // BreakArmor is the share of the defence that is ignored. Attack 50 against defence 20 deals
    // 30 at BreakArmor 0 and 50 at 1. Attack 10 against defence 30 would give -20 and is raised to
    // 1.
    const float damage =
        ClampDamage(static_cast<float>(attack) - (1 - attacker->BreakArmor) * static_cast<float>(defence));
    CreateDamage(damage, actor, target, type);
}

}  // namespace game
