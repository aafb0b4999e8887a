// The player's helping skills: heals for its whole side, and the barrier that lowers every hit it takes.
#pragma once

#include "fight/ActionBase.h"

namespace game {

// Heals every friend by the row's amount, and may give each a heal over time.
class HuiChunDaoFa : public ActionBase {
public:
    void use() override;
    void Action(double fightTimeCount, int level, FightControllerBase& actor, FightControllerBase& target,
                const FightGroup& friendlyGroup, const FightGroup& enemyGroup) override;

protected:
    // HP per tick of the heal over time on `healed`.
    virtual float PerTick(const FightEntity& actor, const FightEntity& healed, int level) const;
};

// The same heal, whose per-tick rate is written as a decimal factor. No fighter carries it.
class ZhiLiaoShu : public HuiChunDaoFa {
public:
    void use() override;

protected:
    float PerTick(const FightEntity& actor, const FightEntity& healed, int level) const override;
};

// Raises the barrier for the rest of the fight; its effect loops until the player's fighter is freed.
class MoFaJieJie : public ActionBase {
public:
    void use() override;
    void Action(double fightTimeCount, int level, FightControllerBase& actor, FightControllerBase& target,
                const FightGroup& friendlyGroup, const FightGroup& enemyGroup) override;
    // Ends the barrier and frees its effect. The fight does not call it: the barrier lasts the fight.
    void EffectEnd();

    Ref<SfxNode> mSfxNode;  // never set by the fight
};

}  // namespace game
