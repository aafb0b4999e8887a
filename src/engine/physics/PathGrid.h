// Where a walker may go on a map, and the way there. The walkable area is the object's own rectangle, cut
// into square cells; a cell is blocked when an obstacle below this object (a shown Collider on an object
// tagged "Obstacle") comes nearer to its middle than `clearance`, the walker's own half width. Scan runs
// when the grid starts; call it again when the obstacles have changed, such as after a map was loaded.
//
// Shown colliders tagged "Monster" or "Pet" are soft blockers: a way asked for with Avoid::Markers keeps
// `softClearance` away from every one of them, as touching one starts its contact, except from those that
// the goal itself lies in. They may float up to `softRise` above where they were scanned. Where no such way
// leads, the plain way is taken.
//
//     <Object name="Map_0" size="84 42"><PathGrid cell="0.25" clearance="0.35" softClearance="0.65"
//                                                 softRise="0.6"/> ... </Object>
#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

namespace engine {

class PathGrid : public Component {
public:
    // In map units.
    float cell = 0.25f;
    float clearance = 0.3f;
    float softClearance = 0.6f;
    float softRise = 0;

    enum class Avoid { Obstacles, Markers };

    void Scan();

    // World points from `from` to `to`, with a corner only where an obstacle is in the way. A point that
    // cannot be stood on is replaced by the nearest one that can. Empty when no way leads there.
    std::vector<Vec2> FindPath(Vec2 from, Vec2 to, Avoid avoid = Avoid::Obstacles) const;
    // With Avoid::Markers, a point near a soft blocker is not: a walker stopping there would touch it.
    bool IsWalkable(Vec2 point, Avoid avoid = Avoid::Obstacles) const;

    void Declare(Fields& fields) override;
    void Start() override { Scan(); }

private:
    // Which cells a search may not enter: the obstacles' and, when `soft`, the soft blockers' but those
    // listed in `open`.
    struct Blocks {
        const PathGrid& grid;
        bool soft = false;
        std::vector<int> open;
        bool operator()(int index) const;
    };

    std::vector<Vec2> Way(Vec2 from, Vec2 to, const Blocks& blocked) const;
    int CellAt(Vec2 point) const;
    Vec2 Middle(int index) const;
    // How near `point` comes to soft blocker `which` anywhere on its float.
    float SoftDistance(int which, Vec2 point) const;
    // The free cell nearest to that one, or -1 when there is none.
    int NearestWalkable(int index, const Blocks& blocked) const;
    bool IsClearLine(Vec2 from, Vec2 to, const Blocks& blocked) const;
    // Empty when the goal cannot be reached.
    std::vector<int> Search(int start, int goal, const Blocks& blocked) const;

    Rect area;
    int columns = 0;
    int rows = 0;
    // For each cell: -1 where blocked, else the number of the walkable region that it belongs to.
    std::vector<int> region;
    // The soft blockers where they were scanned, and for each cell how many of them keep it.
    std::vector<Shape> soft;
    std::vector<std::uint8_t> softCount;
};

}  // namespace engine
