// Questions about the screen and the device.
#pragma once

#include "engine/input/Pointer.h"
#include "platform/Network.h"

namespace game::UtilityExt {

// Whether a tap at that point of the screen would land on the interface and not on the map.
inline bool IsPointerOverUIObject(engine::Vec2 position) {
    return engine::Pointer::Hit(position) != nullptr;
}

inline bool CheckNetwork() {
    return platform::HasNetwork();
}

}  // namespace game::UtilityExt
