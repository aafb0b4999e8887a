/*
 * Stops a running fight, then moves the avatar to the boss's marker, or dispatches LOADMAP with
 * map and boss when the boss belongs to another map. The marker is found in two steps: the boss id
 * gives a spawn row, and that row's id is the name of a child of "MonsterPosCollection".
 */
#include "world/TransmitManager.h"

#include <charconv>

#include "config/CsvDataMgr.h"
#include "core/EventDefine.h"
#include "core/GlobalEvent.h"
#include "engine/scene/Object.h"
#include "fight/FightManager.h"
#include "world/MapManager.h"

namespace game {

namespace {

// The whole name must be the number: "12" matches 12, while "12a" and an empty name match nothing.
bool NamesNumber(const std::string& name, int number) {
    int parsed = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), parsed);
    return error == std::errc{} && end == name.data() + name.size() && parsed == number;
}

}  // namespace

void TransmitManager::TransmitToBossPos(int bossId) {
    if (FightManagerBase::mFightLogic) {
        if (Object* launch = Object::Find("GameLaunch")) {
            if (auto* fights = launch->GetComponent<FightManager>()) fights->StopFightLogic();
        }
    }
    mapManager = MapManager::Find();
    const MonsterConfig* row = CsvDataMgr::MonsterTable.GetMonsterConfig(bossId);
    if (!row || !mapManager) return;
    if (row->map == static_cast<int>(mapManager->curMapType)) {
        mapManager->SetPlayerPos(FindBossPosById(bossId));
    } else {
        GlobalEvent::DispatchEvent(EventDefine::LOADMAP, {row->map, bossId});
    }
}

Vec3 TransmitManager::FindBossPosById(int bossId) {
    // The length doubles as the mark that the rows are loaded; while it is zero, the next call
    // reads the table again.
    if (mongenConfigsLen == 0) {
        std::vector<const MongenConfig*> rows;
        mongenConfigsLen = CsvDataMgr::MongenTable.GetMongenConfigItems(rows);
        mongenConfigs.clear();
        for (const MongenConfig* row : rows) mongenConfigs.push_back(*row);
    }
    const MongenConfig* point = nullptr;
    for (const MongenConfig& row : mongenConfigs) {
        if (row.bossId == bossId) {
            point = &row;
            break;
        }
    }
    Object* markers = Object::Find("MonsterPosCollection");
    if (!point || !markers) return Vec3(0);
    for (Object* child : markers->Children()) {
        if (NamesNumber(child->name, point->id)) return child->transform.Position();
    }
    return Vec3(0);
}

}  // namespace game
