// The gate of a map: the avatar walking onto it sends "LOADMAP" for the other map. It fires again only
// after every contact with a gate has ended, so arriving beside the gate of the new map sends nothing.
#pragma once

#include "core/EngineTypes.h"

namespace game {

class MapManager;

class TransmitItem : public Component {
public:
    void Start() override;
    void OnContactBegin(Object& other) override;
    void OnContactEnd(Object& other) override;

    Ref<MapManager> mapManager;
};

}  // namespace game
