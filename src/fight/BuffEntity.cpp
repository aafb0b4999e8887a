#include "fight/BuffEntity.h"

#include "fight/FightEntity.h"

namespace game {

void BuffEntity::free() {
    buffName.clear();
    duration = 0;
    tier = 0;
    source = nullptr;
    target = nullptr;
    tick = 0;
    excutePerTick = 0;
    lastExecuteTime = 0;
    buffID = 0;
    damageType = DamageType::None;
    buffType = BuffType::None;
    colorChangd = false;
}

}  // namespace game
