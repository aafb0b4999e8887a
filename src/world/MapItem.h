// Shows or hides the gate of a map: shown on the second map, and on the first once the stored highest
// boss beaten ("BossId") is past the gatekeeper; "SHOWTRANSMIT" changes it at a boss kill.
#pragma once

#include "core/EngineTypes.h"
#include "core/EventArgs.h"

namespace game {

class MapManager;

class MapItem : public Component {
public:
    void Declare(Fields& fields) override;
    void Start() override;

    // "SHOWTRANSMIT" [bool].
    void showTransmitCallback(const EventArgs& args);

    Ref<MapManager> mapManager;
    Ref<Object> TransObject;
};

}  // namespace game
