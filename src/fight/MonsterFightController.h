// A monster's fighter: it strikes at random among the whole list, dead or fading ones included, and goes
// back to the monsters' pool when freed.
#pragma once

#include "fight/FightControllerBase.h"

namespace game {

class MonsterFightController : public FightControllerBase {
public:
    FightControllerBase* GetTarget(const FightGroup& targets, FightCamp fightCamp) override;
    void free(bool recycleFightEntity) override;

protected:
    std::string_view PoolPath() const override;
};

}  // namespace game
