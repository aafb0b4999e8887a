/*
 * Looks straight into the running game's save, fight and tables, and keeps no copy between calls.
 * Most of the bag and map readings go through the one live save record, so they show the effect of
 * a tap as soon as the game has applied it.
 */
#include "bot/Sight.h"

#include <algorithm>

#include "character/BagItemAttr.h"
#include "character/EquipDataManager.h"
#include "character/SaveData.h"
#include "character/SaveDataManager.h"
#include "config/CsvDataMgr.h"
#include "engine/scene/Object.h"
#include "fight/CharacterBase.h"
#include "fight/FightManager.h"
#include "playtest/Target.h"

namespace bot::sight {

using game::CsvDataMgr;

// The record must exist by now, since the pointer is followed unchecked. The reference is to the
// live data.
game::SaveData& Save() {
    return *game::SaveDataManager::Instance().saveData;
}

game::FightManager& Fights() {
    return engine::Object::Find("GameLaunch")->Require<game::FightManager>();
}

bool Fighting() {
    return game::FightManagerBase::mFightLogic;
}

float Health() {
    const auto& me = Fights().mMainFightEntity;
    // Without a fight or a fighter the bar counts as full, and a maximum of 0 never becomes a
    // divisor. 30 of 120 gives 0.25.
    if (!Fighting() || !me || me->MaxHP <= 0) return 1;
    return static_cast<float>(me->CurHP) / static_cast<float>(me->MaxHP);
}

int CurrentMap() {
    return Save().curMapId;
}

std::vector<Point> ReadPoints() {
    std::vector<Point> points;
    for (const game::MongenConfig& row : CsvDataMgr::MongenTable.Rows()) {
        Point point{.id = row.id, .boss = row.bossId};
        // Keeps the highest level seen, so monsters of 3, 7 and 5 make a point of level 7. The map
        // is that of the last monster taken.
        const auto take = [&](int monster) {
            const game::MonsterConfig& config = CsvDataMgr::MonsterTable.Require(monster);
            point.level = std::max(point.level, config.Lvl);
            point.map = config.map;
        };
        if (row.bossId >= 0) {
            take(row.bossId);
        } else {
            for (const int monster : row.closeCombatList) take(monster);
        }
        // A row that yields no level above 0 gives no point.
        if (point.level > 0) points.push_back(point);
    }
    return points;
}

int SlotsLeft() {
    return static_cast<int>(std::ranges::count_if(Save().bagItemAttrs, &game::BagItemAttr::IsEmpty));
}

// Adds up all stacks of the item: 99 and 4 make 103.
int CountOf(int id) {
    int count = 0;
    for (const game::BagItemAttr& slot : Save().bagItemAttrs) {
        if (slot.IsNotEmpty() && slot.ItemId == id) count += slot.ItemCount;
    }
    return count;
}

bool IsBook(int id) {
    return id >= 201 && id <= 207;
}

const game::ItemData* Worn(const game::EquipConfig& row) {
    return game::EquipDataManager::Instance().GetWorn(row.type, row.id);
}

bool DiedJustNow() {
    engine::Object* box = playtest::FindTarget("MessageUI.messageDialog");
    // Part of the dialog's text is enough for a match.
    return box && box->IsShown() && playtest::TextOf(*box).find("角色已死亡") != std::string::npos;
}

}  // namespace bot::sight
