/*
 * Sets the gate's visibility once in Start, from the stored boss id and the current map, and
 * afresh at each event.
 */
#include "world/MapItem.h"

#include "core/EventDefine.h"
#include "core/GlobalEvent.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "fight/FightManager.h"
#include "platform/Preferences.h"
#include "world/MapManager.h"

namespace game {

void MapItem::Declare(Fields& fields) {
    fields("TransObject", TransObject);
}

void MapItem::Start() {
    mapManager = MapManager::Find();
    GlobalEvent::AddEvent(EventDefine::SHOWTRANSMIT, EventHandle(*this, &MapItem::showTransmitCallback));
    // The comparison is strict: a stored id equal to GATE_BOSS still leaves the gate hidden
    // outside the desert.
    const bool open = platform::Preferences::GetInt(FightManager::BOSS_ID_KEY, 0) > FightManager::GATE_BOSS;
    const bool onDesert = mapManager && mapManager->curMapType == MapType::沙漠;
    if (TransObject) TransObject->SetActive(open || onDesert);
}

void MapItem::showTransmitCallback(const EventArgs& args) {
    // The first argument must hold exactly a bool; any_cast throws on an int.
    const bool show = std::any_cast<bool>(args.at(0));
    // The desert's gate is the only way home, so a kill there never hides it.
    const bool onDesert = mapManager && mapManager->curMapType == MapType::沙漠;
    if (TransObject) TransObject->SetActive(show || onDesert);
}

}  // namespace game
