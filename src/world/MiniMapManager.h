// Turns points between the map and its picture in the mini-map window. The picture shows the map at
// 98000 / 8192 screen units to a map unit, times the window's zoom.
#pragma once

#include "core/EngineTypes.h"
#include "core/Singleton.h"

namespace game {

class MiniMapUI;

class MiniMapManager : public Singleton<MiniMapManager> {
public:
    static constexpr float PICTURE_SCALE = 98000.0f / 8192.0f;

    Vec3 CalculateMiniMapPos(Object& t) const;
    Vec3 CalculatWorldPos(Object& t) const;

    // Offered for marks of other things on the mini map; they do nothing yet.
    void AddMiniMapItem(Vec3, Image&) {}
    void RemoveMiniMapItem() {}
    void UpdateMiniMapItem() {}

    Ref<MiniMapUI> miniMapUI;
};

}  // namespace game
