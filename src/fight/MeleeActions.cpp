/*
 * Carries out the plain attacks of player, monster and pet. Each runs the shared step in
 * ActionBase first and then strikes, mostly through MeleeBlow; they differ in what can stop the
 * blow and in how its damage type is chosen.
 */
#include "fight/MeleeActions.h"

#include <fmt/format.h>

#include "config/CsvDataMgr.h"
#include "config/GlobalConfig.h"
#include "config/TableError.h"
#include "engine/base/Random.h"
#include "fight/FightControllerBase.h"
#include "fight/MonsterEntity.h"

namespace game {

void NormalAttackAction::use() {
    Setup(GlobalConfig::FIGHTERNORMALATK);
}

void NormalAttackAction::Action(double fightTimeCount, int level, FightControllerBase& actor,
                                FightControllerBase& target, const FightGroup& friendlyGroup,
                                const FightGroup& enemyGroup) {
    const TurnLease turn = BeginTurn(actor);
    ActionBase::Action(fightTimeCount, level, actor, target, friendlyGroup, enemyGroup);
    // The lease was taken before the base step and is tested after it, so a turn that ended in
    // between lands no blow.
    if (turn.IsValid()) MeleeBlow(actor, target, false, DamageType::PhysicalDamage);
}

void CloseCombatAction::Action(double fightTimeCount, int level, FightControllerBase& actor,
                               FightControllerBase& target, const FightGroup& friendlyGroup,
                               const FightGroup& enemyGroup) {
    ActionBase::Action(fightTimeCount, level, actor, target, friendlyGroup, enemyGroup);
    const auto* monster = dynamic_cast<const MonsterEntity*>(actor.mFightEntity.get());
    const MonsterConfig* row = monster ? CsvDataMgr::MonsterTable.GetMonsterConfig(monster->ID) : nullptr;
    // A monster without a row is an error, while an actor that is no monster falls through to kind
    // 0, physical.
    if (monster && !row) throw TableError(fmt::format("MonsterTable has no row {}", monster->ID));
    const int kind = row ? row->damage : 0;
    // Kinds 0 and 1 are also the numbers of the physical and magic damage types, which is why the
    // cast holds.
    if (kind == 0 || kind == 1) {
        MeleeBlow(actor, target, kind == 1, static_cast<DamageType>(kind));
        return;
    }
    // Any other kind strikes a token 1 of that kind.
    const std::shared_ptr<FightEntity> attacker = actor.mFightEntity, defender = target.mFightEntity;
    // This path bypasses MeleeBlow, so it makes its own miss test and luck roll. A row with damage
    // 3 ends as 1 point of FireDamage.
    if (!attacker || !defender || defender->MissOrNot(*attacker)) return;
    LuckyRoll(*attacker);
    CreateDamage(1, actor, target, static_cast<DamageType>(kind));
}

void PetCloseCombatAction::Action(double fightTimeCount, int level, FightControllerBase& actor,
                                  FightControllerBase& target, const FightGroup& friendlyGroup,
                                  const FightGroup& enemyGroup) {
    ActionBase::Action(fightTimeCount, level, actor, target, friendlyGroup, enemyGroup);
    MeleeBlow(actor, target, false, DamageType::PhysicalDamage);
}

}  // namespace game
