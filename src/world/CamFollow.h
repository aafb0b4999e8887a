// Keeps the map camera on a target after each frame, easing towards it and staying within the map. While the
// target stands still, the camera settles a little off it where it has to, so that no marker is
// left under the interface that stands over the map's corners (`keepClear`: the blessing's badge, the map
// button). While the target walks, markers may pass under them.
#pragma once

#include <span>
#include <vector>

#include "core/EngineTypes.h"

namespace game {

class CamFollow : public Component {
public:
    // Local limits of the camera, in map units. The ground is 84 x 42 and the view 10.8 x 19.2, of which the
    // header takes the top 2.1 and the log and the tabs the bottom 2.64. The camera goes far enough past each
    // edge that the avatar, its name included, and every marker with its label show between the header and
    // the log wherever they stand; the ground's skirt and its scenery fill what lies beyond the walkable map.
    static constexpr float X_LIMIT = 37.6f;
    static constexpr float Y_LOW = -14.4f;
    static constexpr float Y_HIGH = 15;
    static constexpr float DEPTH = -10;
    // How far the settled camera may stand off its target, and the step of the search for that place (map
    // units): within this reach the avatar stays well inside the play area.
    static constexpr float SETTLE_REACH = 4;
    static constexpr float SETTLE_STEP = 0.25f;
    // Seconds between two searches while the target stands on one spot, within which a marker that comes
    // back or roams is seen; a target that is put elsewhere is searched for at once. A marker's float is
    // reckoned with whole, so that the place found holds however long the target stands. No search is made
    // while a fight covers the map.
    static constexpr double SETTLE_EVERY = 1;

    void Declare(Fields& fields) override;
    void LateUpdate() override;

    // The shortest shift of the camera, searched outwards in steps of `step` along the axes and diagonals and
    // each limited to `room`, for which no rectangle of `markers` meets one of `covers`; `covers` lie where
    // they are with no shift. Zero when no shift within `reach` clears them all.
    static Vec2 ClearShift(std::span<const engine::Rect> markers, std::span<const engine::Rect> covers,
                           const engine::Rect& room, float step, float reach);

    Ref<Object> TargetObj;
    std::vector<Ref<Object>> keepClear;

private:
    // The settled shift for a camera whose goal is `goal`, from the markers of the map shown.
    Vec2 SettleShift(Vec2 goal);
    void ListMarkers(Object& map);

    Vec2 shift{0};
    double searchedAt = -1;
    Vec2 searchedFor{0};
    Ref<Object> markersOf;  // the map whose markers are listed
    std::vector<Ref<Object>> markerList;
};

}  // namespace game
