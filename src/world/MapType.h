// The maps, numbered as their templates "Maps/Map_" + index are, and what the avatar is doing on them.
#pragma once

namespace game {

enum class MapType {
    山川 = 0,  // hills and rivers
    沙漠 = 1,  // the desert
};

enum class PlayerStatus {
    Normal = 0,
    FindLoad = 1,  // the mini map is open
};

}  // namespace game
