/*
 * Dispatches LOADMAP when the avatar touches the gate while changeFlag is set. The flag lives in
 * the MapManager: a contact's start clears it, a contact's end sets it.
 */
#include "world/TransmitItem.h"

#include "core/EventDefine.h"
#include "core/GlobalEvent.h"
#include "engine/scene/Object.h"
#include "world/MapManager.h"

namespace game {

void TransmitItem::Start() {
    mapManager = MapManager::Find();
}

void TransmitItem::OnContactBegin(Object& other) {
    if (!mapManager) mapManager = MapManager::Find();
    if (!mapManager) return;
    if (mapManager->changeFlag && other.tag == "Player") {
        // With a '0' in the current map's name the gate leads to map 1, otherwise to map 0.
        const bool onFirst = mapManager->CurMap && mapManager->CurMap->name.find('0') != std::string::npos;
        GlobalEvent::DispatchEvent(EventDefine::LOADMAP, {onFirst ? 1 : 0});
    }
    mapManager->changeFlag = false;
}

void TransmitItem::OnContactEnd(Object&) {
    if (!mapManager) mapManager = MapManager::Find();
    if (mapManager) mapManager->changeFlag = true;
}

}  // namespace game
