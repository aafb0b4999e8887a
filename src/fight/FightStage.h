// The stage of the fight panel: the backdrop of the map being played, which hides the map and its markers
// while a fight runs, and the banner over it, which names what is fought. The fight loop sets both when a
// fight starts; the stage only shows them.
//
// Its backdrops are the children of `backdrops`, one for each map in the order of MapType. Floating numbers
// rise no higher than the lower edge of the interface in `numbersClearOf` (the badges over the stage's
// corners) where they would pass under it.
#pragma once

#include <string_view>
#include <vector>

#include "core/EngineTypes.h"
#include "world/MapType.h"

namespace game {

class FightStage : public Component {
public:
    void Declare(Fields& fields) override;

    // The backdrop of `map`, under a banner that reads `banner`.
    void Show(MapType map, std::string_view banner);

    // What the banner of a wave says on that map.
    static std::string_view MapName(MapType map);

    Ref<Text> title;
    Ref<Object> backdrops;
    std::vector<Ref<Object>> numbersClearOf;
};

}  // namespace game
