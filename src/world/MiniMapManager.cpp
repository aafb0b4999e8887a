/*
 * Converts points between the map and its picture by scaling the offset from one origin and adding
 * it to the other origin; a missing reference gives the zero point.
 */
#include "world/MiniMapManager.h"

#include "engine/scene/Object.h"
#include "world/MiniMapUI.h"

namespace game {

Vec3 MiniMapManager::CalculateMiniMapPos(Object& t) const {
    const MiniMapUI* view = miniMapUI.Get();
    if (!view || !view->MapNode || !view->MiniMapContent || view->MiniMapContent->ChildCount() == 0)
        return Vec3(0);
    const float s = view->MiniMapContent->transform.localScale.x;
    const Vec3 origin = view->MiniMapContent->Child(0).transform.Position();
    // At zoom 2 an object 1 unit right of `MapNode` lands about 23.9 units right of the picture's
    // origin.
    return origin + (t.transform.Position() - view->MapNode->transform.Position()) * PICTURE_SCALE * s;
}

Vec3 MiniMapManager::CalculatWorldPos(Object& t) const {
    const MiniMapUI* view = miniMapUI.Get();
    if (!view || !view->MapNode || !view->MiniMapImg || !view->MiniMapContent) return Vec3(0);
    const float s = view->MiniMapContent->transform.localScale.x;
    return view->MapNode->transform.Position() +
           (t.transform.Position() - view->MiniMapImg->transform.Position()) / PICTURE_SCALE / s;
}

}  // namespace game
