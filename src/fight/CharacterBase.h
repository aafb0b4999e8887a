// The player's fighter: its numbers follow the attribute totals and its skills the learnt ones, and it wears
// the special rings that paralyse (18002), dodge (18003), shield with mana (18004) and revive (18005).
#pragma once

#include "core/EventArgs.h"
#include "fight/ControllerType.h"
#include "fight/FightEntity.h"

namespace game {

struct ItemData;
struct UserAttri;

class CharacterBase : public FightEntity {
public:
    void use() override;
    void free() override;
    bool IsDead() override;
    void GetDamaged(float damage, FightEntity* from, DamageType damageType) override;
    void CreateDamage(float damage, FightControllerBase& target, DamageType damageType) override;
    bool MissOrNot(FightEntity& attacker) override;
    int GetCurSkillLevel(int id) override;

    // "CHARACTORINFOCHANGE": [ControllerType, UserAttri].
    void CharacterInfoUpdate(const EventArgs& args);
    // Copies the totals when `controllerType` is this fighter's; refills HP and MP.
    void CharacterInfoUpdate(ControllerType controllerType, const UserAttri& charactor);
    // "CHARACTORSKILLCHANGE": [ControllerType, skill map]. Read and not applied: skills learnt in a fight
    // count from the next one.
    void CharacterSkillUpdate(const EventArgs& args);
    void CharacterSkillUpdate(ControllerType controllerType, const SkillInfo& skill);

    // The part of `damage` that reaches HP while the magic-shield ring spends MP for the rest.
    float MoFaRingCheck(float damage);
    // The paralysis ring's roll after a hit on `target`.
    void MiBiRingCheck(FightControllerBase& target);

private:
    // The worn special ring of that id, or null (also for a slot emptied by taking the ring off).
    static ItemData* WornRing(int id);
};

}  // namespace game
