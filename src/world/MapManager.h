// Shows one of the two maps below the scene object "MapNode" and swaps it: at scene start the saved map,
// then the other one whenever a gate or a boss teleport sends "LOADMAP". While a map loads and while the
// avatar is being placed the cover (`LoadingPanel`) hides the world.
//
// Each map that arrives gets the refresher that rolls or restores its wild pets.
//
// Everything in a map template lives as long as that map is shown: whatever names part of it holds a Ref,
// which reads as empty after a swap. A load asked for while another is on its way replaces it, so the
// last map asked for is the one that arrives.
#pragma once

#include <functional>

#include "core/EngineTypes.h"
#include "core/EventArgs.h"
#include "world/MapType.h"

namespace engine {
class Camera;
class PathGrid;
}  // namespace engine

namespace game {

class MapManager : public Component {
public:
    static constexpr int MAP_COUNT = 2;
    // Seconds that the cover stays after the avatar was placed.
    static constexpr float PLACE_COVER = 3;
    static constexpr std::string_view NODE = "MapNode";

    // The one on "MapNode", or null.
    static MapManager* Find();

    void Declare(Fields& fields) override;
    void Start() override;
    void OnDestroy() override;

    void LoadMap(int index, std::function<void()> callback);
    // "LOADMAP" [int map] or [int map, int boss monster id].
    void LoadMapCallback(const EventArgs& args);
    // Puts the avatar, its walk target and the camera at that point behind the cover.
    void SetPlayerPos(Vec3 transmitPos);
    // "LOADMAPOK": hands the treasure panel the box and marker parents of the map shown.
    void InitTransformCallback(const EventArgs& args);
    Routine CountDown(float time, std::function<void()> callback);

    // The walk graph of the map shown, or null before the first map has arrived.
    engine::PathGrid* PathGraph() const;
    MapType CurMapType() const { return curMapType; }

    Ref<Object> CurMap;
    Ref<Object> LoadingPanel;
    Ref<Object> player;
    Ref<engine::Camera> followCam;
    Ref<Image> miniMap;
    MapType curMapType = MapType::山川;
    // A gate fires only while this is true: it goes false on any gate contact, true when one ends.
    bool changeFlag = true;

private:
    void PlaceAt(Vec3 point);
    // Each template gets its own wild-pet refresher, which starts before the markers below it do.
    void AddPetRefresher(Object& map);

    // The template and the mini-map picture on their way; a newer load ends it.
    Owner mapLoad;
    // The cover's countdown after a placement; a newer placement replaces it.
    RoutineHandle placement;
};

}  // namespace game
