// One timed effect on a fighter: paralysis, a burn, poison or a heal over time. Pooled; the on-screen fighter
// that holds it ticks it.
#pragma once

#include <memory>
#include <string>

#include "core/EngineTypes.h"
#include "core/IReference.h"
#include "fight/FightTypes.h"

namespace game {

class FightEntity;

class BuffEntity : public IReference {
public:
    // A buff of one tier from the pool, ticking each second from `start` on the fight clock, named after
    // its row of BuffTable (no name when the table lacks it). The caller hands it to the target's on-screen
    // fighter, or back to the pool.
    static std::shared_ptr<BuffEntity> Make(int buffID, BuffType type, FightEntity& source,
                                            FightEntity& target, float duration, double start,
                                            float perTick = 0, DamageType damage = DamageType::None);

    void use() override {}
    void free() override;

    std::string buffName;  // the buff row's name, its key on the fighter
    float duration = 0;    // seconds left
    int tier = 0;
    Ref<FightEntity> source;
    Ref<FightEntity> target;
    float tick = 0;              // seconds between ticks
    float excutePerTick = 0;     // HP per tick
    double lastExecuteTime = 0;  // fight clock of the last tick
    int buffID = 0;
    DamageType damageType = DamageType::None;
    BuffType buffType = BuffType::None;
    bool colorChangd = false;  // the portrait is tinted
};

}  // namespace game
