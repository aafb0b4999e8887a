#include "world/MapManager.h"

#include <fmt/core.h>
#include <spdlog/spdlog.h>

#include "character/SaveDataManager.h"
#include "core/EventDefine.h"
#include "core/GlobalEvent.h"
#include "core/ResourceManager.h"
#include "engine/physics/PathGrid.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scheduler.h"
#include "engine/ui/Image.h"
#include "pets/PetUpdateManager.h"
#include "screens/MessageManager.h"
#include "world/MiniMapManager.h"
#include "world/MiniMapUI.h"
#include "world/PlayerMoveController.h"
#include "world/TransmitManager.h"
#include "world/TreasureManager.h"
#include "world/TreasureUI.h"

namespace game {

MapManager* MapManager::Find() {
    Object* node = Object::Find(NODE);
    return node ? node->GetComponent<MapManager>() : nullptr;
}

void MapManager::Declare(Fields& fields) {
    fields("LoadingPanel", LoadingPanel);
    fields("followCam", followCam);
    fields.Optional("miniMap", miniMap);
}

void MapManager::Start() {
    if (Object* found = Object::Find("Player/Circle")) player = found;
    GlobalEvent::AddEvent(EventDefine::LOADMAP, EventHandle(*this, &MapManager::LoadMapCallback));
    GlobalEvent::AddEvent(EventDefine::LOADMAPOK, EventHandle(*this, &MapManager::InitTransformCallback));
    LoadMap(SaveDataManager::Instance().saveData->curMapId, [this] {
        if (player && followCam) {
            const Vec3 at = player->transform.Position();
            followCam->GetTransform().SetPosition({at.x, at.y, followCam->GetTransform().Position().z});
        }
        if (LoadingPanel) LoadingPanel->SetActive(false);
    });
}

// A load or a placement on its way must not reach a scene that is going.
void MapManager::OnDestroy() {
    mapLoad.EndUse();
    placement.Stop();
}

void MapManager::LoadMap(int index, std::function<void()> callback) {
    if (index < 0 || index >= MAP_COUNT) {
        MessageManager::DialogMessage("当前boss未开放！");
        return;
    }
    mapLoad.EndUse();
    if (miniMap) {
        ResourceManager::Instance().LoadAsync<const Sprite>(mapLoad, fmt::format("Images/MiniMaps/{}", index),
                                                            [this](const Sprite* sprite) {
                                                                if (!sprite || !miniMap) return;
                                                                miniMap->sprite = sprite;
                                                                miniMap->GetTransform().localScale = Vec3(1);
                                                            });
    }
    curMapType = static_cast<MapType>(index);
    if (LoadingPanel) LoadingPanel->SetActive(true);
    SaveDataManager::Instance().saveData->curMapId = index > 0 ? 1 : 0;
    // Always in a later frame: a template that was loaded before would arrive inside this call, and so
    // destroy the gate whose contact asked for it while its hook still runs.
    engine::Invoke(mapLoad, 0, [this, index, callback = std::move(callback)]() mutable {
        ResourceManager::Instance().LoadAsync<Object>(
            mapLoad, fmt::format("Maps/Map_{}", index),
            [this, index, callback = std::move(callback)](Object* made) {
                if (made) {
                    made->SetParent(&GetObject());
                    made->SetActive(true);
                    if (CurMap) CurMap->Destroy();
                    CurMap = made;
                    // The old gate went with its map, and with it every contact that held the gates shut.
                    changeFlag = true;
                    // The revealed boxes went with the old map; this one gets its own.
                    TreasureManager::Instance().InitTreasuresDict();
                    AddPetRefresher(*made);
                } else {
                    spdlog::error("Failed to load map: {}", index);
                }
                if (callback) callback();
            });
    });
}

void MapManager::AddPetRefresher(Object& map) {
    Object* stations = map.Child(PetUpdateManager::NORMAL_PETS);
    Object* roaming = map.Child(PetUpdateManager::RANDOM_PETS);
    if (!stations && !roaming) return;
    auto& refresher = map.AddComponent<PetUpdateManager>();
    refresher.normalPetsParent = stations;
    refresher.randomPetsParent = roaming;
    refresher.randomPetsRectParent = map.Child(PetUpdateManager::PET_AREAS);
}

void MapManager::LoadMapCallback(const EventArgs& args) {
    const int index = std::any_cast<int>(args.at(0));
    const int bossId = args.size() > 1 ? std::any_cast<int>(args.at(1)) : 0;
    const bool toBoss = args.size() > 1;
    LoadMap(index, [this, bossId, toBoss] {
        if (toBoss) {
            const Vec3 point = TransmitManager::Instance().FindBossPosById(bossId);
            if (glm::dot(point, point) >= 1e-10f) return SetPlayerPos(point);
        }
        // Part of the template that has just arrived; the old one is gone already.
        if (Object* arrival = Object::Find("TransMitPos")) SetPlayerPos(arrival->transform.Position());
    });
}

void MapManager::SetPlayerPos(Vec3 transmitPos) {
    if (LoadingPanel) LoadingPanel->SetActive(true);
    PlaceAt(transmitPos);
    placement.Stop();
    placement = StartRoutine(CountDown(PLACE_COVER, [this] {
        if (player) player->SetActive(true);
        if (LoadingPanel) LoadingPanel->SetActive(false);
        if (MiniMapUI* view = MiniMapManager::Instance().miniMapUI.Get()) view->InitMiniMap();
    }));
}

void MapManager::PlaceAt(Vec3 point) {
    if (player) {
        player->SetActive(false);
        player->transform.SetPosition(point);
    }
    // The walk target goes along, or the avatar would set off back to where it was heading.
    if (PlayerMoveController* mover = PlayerMoveController::Find()) mover->StandAt(point);
    if (followCam) followCam->GetTransform().SetPosition(point);
}

void MapManager::InitTransformCallback(const EventArgs&) {
    // Before the map has arrived there is nothing to hand over yet.
    TreasureUI* panel = TreasureManager::Instance().treasureUI.Get();
    if (!CurMap || !panel) return;
    panel->TreasuresParent = CurMap->FindChild("CheastCollection");
    panel->monsterParent = CurMap->FindChild("MonsterPosCollection");
}

Routine MapManager::CountDown(float time, std::function<void()> callback) {
    co_await WaitSeconds(time);
    if (callback) callback();
}

engine::PathGrid* MapManager::PathGraph() const {
    return CurMap ? CurMap->GetComponent<engine::PathGrid>() : nullptr;
}

}  // namespace game
