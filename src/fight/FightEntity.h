// The numbers of one fighter in an automatic fight, and the whole damage pipeline: how a hit leaves the
// attacker (critical hit, steals, reflection) and how it lands (block, barrier, reduction, death). It also
// picks the skill of each turn and queues the floating texts that its on-screen fighter shows.
//
// Models are pooled (ReferencePool). The fight loop acquires one, fills it, and hands it to an on-screen
// fighter, whose release gives the model back. Giving it back ends its use: the deferred calls made for it,
// such as the step after its death, are dropped with that use.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/EngineTypes.h"
#include "core/IReference.h"
#include "fight/FightTypes.h"

namespace game {

class ActionBase;
class FightControllerBase;
struct SkillAttri;

// One side of a fight, as the fight loop lists its on-screen fighters. The loop may shorten or clear a
// list in the middle of a turn (a death), so readers go by index and read the size afresh.
using FightGroup = std::vector<Ref<FightControllerBase>>;

class FightEntity : public IReference {
public:
    // Learnt skills by id; the records are the save's own.
    using SkillInfo = std::map<int, std::shared_ptr<SkillAttri>>;

    // Seconds between the death blow and the report of a monster's or a pet's death, while it dissolves.
    static constexpr double DEATH_FADE = 1.1;
    // The buff row of the ring's paralysis.
    static constexpr int PARALYSIS_BUFF = 1;

    void use() override;
    void free() override;
    virtual bool IsDead();
    // Damage intake. `from` may be null (a buff whose source is gone).
    virtual void GetDamaged(float damage, FightEntity* from, DamageType damageType);
    // Damage output to `target`, after the skill's own miss test.
    virtual void CreateDamage(float damage, FightControllerBase& target, DamageType damageType);
    // Once, when the fighter dies.
    virtual void Balance() {}
    // True when the attack misses this fighter.
    virtual bool MissOrNot(FightEntity& attacker);
    virtual int GetCurSkillLevel(int id);

    // One turn: picks the action and runs it.
    void Action(double fightTimeCount, FightControllerBase& actor, FightControllerBase& target,
                const FightGroup& friendlyGroup, const FightGroup& enemyGroup);
    // The skill of this turn, or the normal attack.
    std::shared_ptr<ActionBase> GetAction(double fightTimeCount, FightControllerBase& actor,
                                          FightControllerBase& target, const FightGroup& friendlyGroup,
                                          const FightGroup& enemyGroup);
    // True when `timeInterval` seconds exceed the attack interval.
    bool ActionCheck(double timeInterval) const;
    // Seconds between two turns.
    float GetAttackInterval() const;

    void SetCurHpChange(int change);
    void SetCurMpChange(int change);
    void GetMpConsume(int consume);
    // Full HP and MP.
    void Reborn();
    void GetHpRecover(float recover, RecoverFrom from);
    void GetMpRecover(float recover, RecoverFrom from);
    void StealLife(float damage);
    void StealMana(float damage);
    // Paralysis for `duration` seconds, from the ring that stuns.
    void stone(FightEntity& source, float duration);
    // Reports the death to the fight loop: "ENTITYDEAD" with [FightControllerBase* this fighter's on-screen
    // fighter, FightEntity* killer]; either may be null. The handler may free fighters and clear the lists.
    void DestroyEntity(FightEntity* killer);

    // Floating texts on `parent` (null: none is shown).
    void ShowDamageText(int damage, Object* parent, DamageType type);
    void ShowMissText(Object* parent);
    void ShowBlockText(Object* parent);
    void ShowRecoverText(int recover, Object* parent, RecoverType type);
    void enqueueTextShow(Object* parent, std::string text);

    void SetFightController(FightControllerBase* controller);

    // The row's Type for monsters (0 normal, 1 boss, 2 priest summon), 2 for pets, 0 for the player.
    int mEntityType = 0;
    // The on-screen fighter carrying this model; set by its Init, cleared when it is freed.
    Ref<FightControllerBase> mFightController;
    // The player's learnt skills; absent for monsters and pets.
    std::optional<SkillInfo> mSkillInfo;
    FightEntityType mFightEntityType = FightEntityType::None;
    double mLastActionTimeCount = 0;  // fight clock of the last turn
    std::vector<std::shared_ptr<ActionBase>> mSkillPool;
    std::shared_ptr<ActionBase> mNorAtkAction;

    int CurHP = 0;
    int CurMP = 0;
    int MaxHP = 0;
    int MaxMP = 0;
    int MinATK = 0;
    int MaxATK = 0;
    int MinMagic = 0;
    int MaxMagic = 0;
    int MaxAdDefence = 0;
    int MinAdDefence = 0;
    int MaxApDefence = 0;
    int MinApDefence = 0;
    int MoveSpeed = 0;
    int AttackRange = 0;
    int Luck = 0;
    float AttackSpeed = 0;
    int Accurate = 0;
    int WristStrength = 0;
    int WearStrength = 0;
    int Burden = 0;
    int Agility = 0;
    int QuickAttackSpeed = 0;
    int LifeSteal = 0;  // per mille of the damage dealt
    int ManaSteal = 0;  // per mille of the damage dealt
    // The ten rates, in the order of their attribute codes 901-910.
    float BreakArmor = 0;  // fraction of the defence that melee attacks ignore
    float StealIncreaseRate = 0;
    float AccurateRate = 0;
    float CriticalHit = 0;  // chance, 0..1
    float Block = 0;        // chance, 0..1
    float DefenseRate = 0;
    float MedicineEffect = 0;
    float AgilityRate = 0;
    float ReflectDamage = 0;  // fraction of each received hit sent back
    float ReduceDamage = 0;   // fraction of each received hit removed
    int damageTextOffsetY = 130;

protected:
    // Sets every number back to 0, so that a pooled model starts its next use clean.
    void ClearNumbers();
    // The on-screen fighter's object, or null.
    Object* ControllerObject() const;
    // Starts or resets the dissolve of the parts that fade when a fighter dies.
    void PlayDissolve(bool play) const;
    // A known id takes the record's activation and level; a new one is added with its action.
    void AddSkill(int skillID, const std::shared_ptr<SkillAttri>& skillAttri,
                  std::shared_ptr<ActionBase> action);
    // What remains of a hit while the barrier skill is in effect: 1 without it.
    float BarrierFactor() const;
};

}  // namespace game
