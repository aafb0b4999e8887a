// The boss panel's teleport: to a boss's marker on the map shown, or to the other map first.
#pragma once

#include <vector>

#include "config/MongenTable.h"
#include "core/EngineTypes.h"
#include "core/Singleton.h"

namespace game {

class MapManager;

class TransmitManager : public Singleton<TransmitManager> {
public:
    void TransmitToBossPos(int bossId);
    // World position of the marker of the spawn point that brings that boss; zero when there is none.
    Vec3 FindBossPosById(int bossId);

    Ref<MapManager> mapManager;
    // Every spawn row, copied on first use.
    std::vector<MongenConfig> mongenConfigs;
    int mongenConfigsLen = 0;
};

}  // namespace game
