// The plain attacks: the player's normal attack, and the melee attacks of monsters and pets. Each misses by
// the defender's miss test, and otherwise strikes the attack range against the defence, less the part of it
// that the actor's armour break ignores.
#pragma once

#include "fight/ActionBase.h"

namespace game {

class NormalAttackAction : public ActionBase {
public:
    static constexpr auto NAME = "FighterNormalAttackAction";

    void use() override;
    void Action(double fightTimeCount, int level, FightControllerBase& actor, FightControllerBase& target,
                const FightGroup& friendlyGroup, const FightGroup& enemyGroup) override;
};

// A monster's attack: physical, magic (its row's Damage 1) or a token 1 of another kind.
class CloseCombatAction : public ActionBase {
public:
    void Action(double fightTimeCount, int level, FightControllerBase& actor, FightControllerBase& target,
                const FightGroup& friendlyGroup, const FightGroup& enemyGroup) override;
};

class PetCloseCombatAction : public ActionBase {
public:
    void Action(double fightTimeCount, int level, FightControllerBase& actor, FightControllerBase& target,
                const FightGroup& friendlyGroup, const FightGroup& enemyGroup) override;
};

}  // namespace game
