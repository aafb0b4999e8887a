/*
 * Makes a fighter out of a monster's table row and turns its defeat into events and loot. A pooled
 * entity is readied by use, then given its identity by MonsterInfoUpdate, which has to come before
 * Loot and DestroyEntity because both work from ID. Loot gathers what the filters and rolls let
 * through and sends it as one event.
 */
#include "fight/MonsterEntity.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "character/BagItemAttr.h"
#include "character/LootpropGenerate.h"
#include "config/CsvDataMgr.h"
#include "config/GlobalConfig.h"
#include "config/TableError.h"
#include "core/GlobalEvent.h"
#include "core/ReferencePool.h"
#include "engine/base/Numbers.h"
#include "engine/base/Random.h"
#include "fight/EquipmentKey.h"
#include "fight/LuckyDogManager.h"
#include "fight/MeleeActions.h"
#include "fight/PetEntity.h"
#include "screens/BlessManager.h"

namespace game {

namespace {

constexpr int FIRST_EQUIPMENT_TYPE = 10, NECKLACE_TYPE = 13;

}  // namespace

void MonsterEntity::use() {
    FightEntity::use();
    // Set after the base class's own setup, so that the melee attack and the type chosen here are
    // the ones that stand.
    mNorAtkAction = ReferencePool::Acquire<CloseCombatAction>();
    mFightEntityType = FightEntityType::Monster;
}

void MonsterEntity::free() {
    FightEntity::free();
    ID = 0;
    mEntityType = 0;
}

void MonsterEntity::MonsterInfoUpdate(int monsterID) {
    const MonsterConfig* row = CsvDataMgr::MonsterTable.GetMonsterConfig(monsterID);
    // Thrown before any field changes, so an unknown ID leaves the entity as it was.
    if (!row) throw TableError(fmt::format("MonsterTable has no row {}", monsterID));
    ID = monsterID;
    mEntityType = row->type;
    ApplyFighterAttributes(*this, row->attribute);
    // Cleared after the attributes are applied, so that no value from them remains.
    QuickAttackSpeed = 0;
}

void MonsterEntity::Loot() {
    const MonsterConfig* row = CsvDataMgr::MonsterTable.GetMonsterConfig(ID);
    // Here a missing row just means no loot, unlike in MonsterInfoUpdate.
    if (!row) return;
    const LuckyDogManager& assistant = LuckyDogManager::Instance();
    EventArgs loots;
    for (const Drop& drop : row->drop) {
        const EquipConfig* item = CsvDataMgr::EquipTable.GetEquipConfig(drop.itemId);
        if (!item) throw TableError(fmt::format("EquipTable has no row {}", drop.itemId));
        const std::vector<int>& refused = assistant.GetOnlineFilter();
        // Refused items leave before the roll, and only a boss's are announced.
        if (std::ranges::find(refused, drop.itemId) != refused.end()) {
            if (mEntityType == GlobalConfig::MonsterTypeBoss) {
                GlobalEvent::DispatchEvent(EventDefine::NOTICEINFO,
                                           {"<color=#808080>已丢弃:" + item->name + "</color>"});
            }
            continue;
        }
        // One time in b - 1, and always for b below 2; the bless window shortens b.
        const int bound = engine::CeilToInt(drop.rate / BlessManager::Instance().blessMultiply);
        if (engine::Random::Range(1, bound) != 1) continue;
        const int type = item->type;
        if (type >= FIRST_EQUIPMENT_TYPE) {
            // Each piece of equipment gets a key made for it, while the other items below use
            // their item id, so equal ones share a key.
            std::string key = NewEquipmentKey(drop.itemId);
            const int types[] = {type};
            const ItemData piece = LootpropGenerate::Generate(drop.itemId, row->Lvl, 0, types);
            // Luck is known only once the piece is generated, so this filter comes late. With a
            // filter of 3, a necklace of luck 2 is dropped and one of 3 is kept.
            if (type == NECKLACE_TYPE && piece.ItemLuck < assistant.GetLuckyNecklaceFilter()) continue;
            loots.emplace_back(BagItemAttr(piece, drop.count, std::move(key)));
        } else {
            loots.emplace_back(BagItemAttr(ItemData(drop.itemId), drop.count, std::to_string(drop.itemId)));
        }
    }
    if (!loots.empty()) GlobalEvent::DispatchEvent(EventDefine::ENEMYLOOT, loots);
}

void MonsterEntity::SetSkill(int skillID, const std::shared_ptr<SkillAttri>& skillAttri,
                             std::shared_ptr<ActionBase> action) {
    AddSkill(skillID, skillAttri, std::move(action));
}

void MonsterEntity::DestroyEntity(FightEntity* killer) {
    // Sent before the base class takes the entity down, while ID still names the monster.
    GlobalEvent::DispatchEvent(EventDefine::MONSTERDEAD, {ID});
    FightEntity::DestroyEntity(killer);
}

}  // namespace game
