// A monster, boss or priest's summon: numbers from its row, a melee attack, and the drop roll at its death.
#pragma once

#include "fight/FightEntity.h"

namespace game {

class MonsterEntity : public FightEntity {
public:
    void use() override;
    void free() override;
    void Balance() override { Loot(); }
    int GetCurSkillLevel(int) override { return 1; }

    // Fills the model from the monster row `monsterID`.
    void MonsterInfoUpdate(int monsterID);
    // Rolls the row's drops and sends what falls as "ENEMYLOOT".
    void Loot();
    // Adds or updates a skill. Monsters fight with their melee attack in the game.
    void SetSkill(int skillID, const std::shared_ptr<SkillAttri>& skillAttri,
                  std::shared_ptr<ActionBase> action);
    // "MONSTERDEAD" with [ID], then the common report. The game never takes this path: this hides
    // FightEntity::DestroyEntity rather than overriding it, and a monster's death goes through that one, so
    // "MONSTERDEAD" is never sent and nothing listens for it.
    void DestroyEntity(FightEntity* killer);
    // Compares with the attack speed alone. Not used by the fight loop.
    bool ActionCheck(int timeInterval) const { return AttackSpeed < static_cast<float>(timeInterval); }

    int ID = 0;  // the monster row
};

}  // namespace game
