// One kind of turn: the player's normal attack or a skill, a monster's or a pet's melee attack. An action
// spends its mana, stamps its cooldown, plays its effect, picks its targets and hands the damage to the
// actor's model. Pooled, and taken and given back together with its fighter.
//
// A turn may end the fight half-way (the player dies of a reflected hit): the loop then frees the fighters,
// gives this action back and clears its lists. An action that strikes several fighters therefore checks,
// before each blow, that it and its actor are still in the use that began the turn.
#pragma once

#include "config/MagicTable.h"
#include "core/EngineTypes.h"
#include "core/IReference.h"
#include "engine/base/Owner.h"
#include "fight/FightEntity.h"

namespace game {

class SfxNode;

class ActionBase : public IReference {
public:
    void use() override {}
    void free() override;
    // The base step: mana, effect on the target and the time stamp. `level` is the skill's level (1 for
    // monsters and pets).
    virtual void Action(double fightTimeCount, int level, FightControllerBase& actor,
                        FightControllerBase& target, const FightGroup& friendlyGroup,
                        const FightGroup& enemyGroup);
    // Hands the hit to the actor's model.
    virtual void CreateDamage(float damage, FightControllerBase& actor, FightControllerBase& target,
                              DamageType type);
    // Plays this skill's effect on `target`. `atkSpd` and `follow` are carried and change nothing. A duration
    // of 0 plays once, -1 loops, another value loops for so many seconds.
    virtual void PlaySFX(Object& target, float atkSpd, bool follow, float duration, float scale);
    void EffectEnd() { InEffect = 0; }

    // The enemies in the target's row (slots 0-2 or 3-5), dead ones included, in list order.
    static FightGroup GetGroupInOneLine(const FightControllerBase& target, const FightGroup& enemyGroup);
    // The enemies in the target's column (its slot, ±3), dead ones included, in list order.
    static FightGroup GetGroupInOneColumn(const FightControllerBase& target, const FightGroup& enemyGroup);

    // Lucky when an integer of [1, clamp(10 - Luck, 1, 10)) is 1; a lucky attack takes the top of its range.
    static bool LuckyRoll(const FightEntity& actor);
    // Every final damage lies in [1, 99999].
    static float ClampDamage(float damage);

    int SkillID = 0;          // also the key of its skill row and of its effect frames
    int SkillPriority = 0;    // 0: never chosen as a skill
    double LastUsedTime = 0;  // fight clock of the last use; 0 = never used
    int InEffect = 0;         // 1 while a lasting skill is in effect
    Ref<FightControllerBase> mActor;
    Ref<SfxNode> CurSfxNode;

protected:
    // Whether this action, its actor and the actor's model are still in the use that began the turn.
    struct TurnLease {
        engine::Lease action, actor, model;
        bool IsValid() const { return action.IsValid() && actor.IsValid() && model.IsValid(); }
    };
    TurnLease BeginTurn(FightControllerBase& actor) const;

    // For the skills' use(): id, priority from the row, never used.
    void Setup(int id);
    // The skill row of SkillID; throws a TableError when there is none.
    const MagicConfig& Row() const;
    // Spends the row's mana at `level`, when it has a cost.
    void SpendMana(FightEntity& actor, int level) const;
    // The common melee blow of the normal attack and the monsters' and pets' attacks.
    void MeleeBlow(FightControllerBase& actor, FightControllerBase& target, bool magic, DamageType type);
};

}  // namespace game
