// The player's attacking skills. Their numbers come from the skill rows, per level.
#pragma once

#include "fight/ActionBase.h"

namespace game {

// The base step only: mana, effect and time stamp; it deals nothing.
class JiChuJianShu : public ActionBase {
public:
    void use() override;
};

// Strikes the target's column. A miss still costs the mana and starts the cooldown.
class CangJianShu : public ActionBase {
public:
    void use() override;
    void Action(double fightTimeCount, int level, FightControllerBase& actor, FightControllerBase& target,
                const FightGroup& friendlyGroup, const FightGroup& enemyGroup) override;
};

// Strikes the target's row. A miss costs nothing.
class XueWuChangKong : public ActionBase {
public:
    void use() override;
    void Action(double fightTimeCount, int level, FightControllerBase& actor, FightControllerBase& target,
                const FightGroup& friendlyGroup, const FightGroup& enemyGroup) override;
};

// One scaled blow.
class NiHuoYiJian : public ActionBase {
public:
    void use() override;
    void Action(double fightTimeCount, int level, FightControllerBase& actor, FightControllerBase& target,
                const FightGroup& friendlyGroup, const FightGroup& enemyGroup) override;
};

// Magic on every enemy, which may poison each. A miss costs nothing.
class ShiHunDaoFa : public ActionBase {
public:
    void use() override;
    void Action(double fightTimeCount, int level, FightControllerBase& actor, FightControllerBase& target,
                const FightGroup& friendlyGroup, const FightGroup& enemyGroup) override;
};

}  // namespace game
