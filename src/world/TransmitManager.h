// The boss page's teleport to a boss's marker. This much serves until the map's own version arrives with
// the maps: a teleport on the map now shown.
#pragma once

#include "core/Singleton.h"

namespace game {

class TransmitManager : public Singleton<TransmitManager> {
public:
    // Stops a running fight and moves the avatar, and its walk target, onto the boss's marker.
    void TransmitToBossPos(int bossId);
};

}  // namespace game
