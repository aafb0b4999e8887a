/*
 * Fills a pooled buff for its next use and empties it again afterwards.
 */
#include "fight/BuffEntity.h"

#include "config/CsvDataMgr.h"
#include "core/ReferencePool.h"
#include "fight/FightEntity.h"

namespace game {

std::shared_ptr<BuffEntity> BuffEntity::Make(int buffID, BuffType type, FightEntity& source,
                                             FightEntity& target, float duration, double start, float perTick,
                                             DamageType damage) {
    const BuffConfig* row = CsvDataMgr::BuffTable.GetBuffConfig(buffID);
    auto buff = ReferencePool::Acquire<BuffEntity>();
    buff->buffID = buffID;
    buff->buffType = type;
    buff->damageType = damage;
    buff->duration = duration;
    buff->tick = 1;
    buff->tier = 1;
    buff->source = &source;
    buff->target = &target;
    // The start counts as the last tick, so with a tick of 1 s a buff made at 12 first acts at 13.
    buff->lastExecuteTime = start;
    buff->excutePerTick = perTick;
    buff->buffName = row ? row->name : std::string();
    return buff;
}

void BuffEntity::free() {
    buffName.clear();
    duration = 0;
    tier = 0;
    // Dropped so that a buff waiting in the pool points at no fighter.
    source = nullptr;
    target = nullptr;
    tick = 0;
    excutePerTick = 0;
    lastExecuteTime = 0;
    buffID = 0;
    damageType = DamageType::None;
    buffType = BuffType::None;
    // Without this the next use would skip its tint, which BuffCheck applies only while the flag
    // is false.
    colorChangd = false;
}

}  // namespace game
