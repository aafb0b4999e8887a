#include "online/GameCenter.h"

#include "character/BagItemManager.h"
#include "character/EquipDataManager.h"
#include "character/PlayerDataManager.h"
#include "character/WarehouseDataManager.h"
#include "config/CsvDataMgr.h"
#include "engine/Engine.h"

namespace game {

void GameCenter::IniteManagers() {
    engine::Engine::Get().targetFrameRate = 60;
    CsvDataMgr::Init(engine::Assets::Get().Folder());
    PlayerDataManager::Instance().InitPlayerData();
    BagItemManager::Instance().Init();
    WarehouseDataManager::Instance().InitWarehouseData();
    EquipDataManager::Instance().InitEquipData();
    PlayerDataManager::Instance().InitComputeData();
}

}  // namespace game
