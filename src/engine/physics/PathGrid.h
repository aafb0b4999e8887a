// Where a walker may go on a map, and the way there. The walkable area is the object's own rectangle, cut
// into square cells; a cell is blocked when an obstacle below this object (a shown Collider on an object
// tagged "Obstacle") comes nearer to its middle than `clearance`, the walker's own half width. Scan runs
// when the grid starts; call it again when the obstacles have changed, such as after a map was loaded.
//
//     <Object name="Map_0" size="84 42"><PathGrid cell="0.25" clearance="0.35"/> ... </Object>
#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class PathGrid : public Component {
public:
    // In map units.
    float cell = 0.25f;
    float clearance = 0.3f;

    void Scan();

    // World points from `from` to `to`, with a corner only where an obstacle is in the way. A point that
    // cannot be stood on is replaced by the nearest one that can. Empty when no way leads there.
    std::vector<Vec2> FindPath(Vec2 from, Vec2 to) const;
    bool IsWalkable(Vec2 point) const;

    void Declare(Fields& fields) override;
    void Start() override { Scan(); }

private:
    int CellAt(Vec2 point) const;
    Vec2 Middle(int index) const;
    // The walkable cell nearest to that one, or -1 when there is none.
    int NearestWalkable(int index) const;
    bool IsClearLine(Vec2 from, Vec2 to) const;
    std::vector<int> Search(int start, int goal) const;

    Rect area;
    int columns = 0;
    int rows = 0;
    // For each cell: -1 where blocked, else the number of the walkable region that it belongs to.
    std::vector<int> region;
};

}  // namespace engine
