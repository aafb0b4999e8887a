/*
 * Lays the active children out in cells of one size, in the order of the child list. Inactive
 * children take up no cell.
 */
#include "engine/ui/Grid.h"

#include "engine/scene/Fields.h"

namespace engine {

void Grid::Declare(Fields& fields) {
    fields("columns", columns);
    fields("cell", cell);
    fields("padding", padding);
    fields("fit", fit);
}

void Grid::Arrange() {
    auto children = GetObject().Children();
    std::erase_if(children, [](const Object* child) { return !child->IsActive(); });
    const int count = static_cast<int>(children.size());
    const int wide = std::max(columns, 1);
    // Rounds the rows up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
    const Vec2 extent = cell * Vec2(wide, (count + wide - 1) / wide);
    // The height is set before LocalRect is read, so the rows start from the new top edge.
    if (fit) GetTransform().SetLength(1, extent.y + padding.Total().y);

    const Rect whole = GetTransform().LocalRect();
    const Vec2 topLeft = padding.Shrink(whole).At({0.5f, 1}) - Vec2(extent.x / 2, 0);
    for (int i = 0; i < count; ++i) {
        Transform& child = children[i]->transform;
        // In 3 columns of 100 by 100 cells, child 4 is in column 1 and row 1, so its middle is 150
        // to the right of topLeft and 150 below it.
        const Vec2 middle = topLeft + cell * (Vec2(i % wide, i / wide) + 0.5f) * Vec2(1, -1);
        child.PlaceWithin(whole, middle - child.RectWithin(whole).Center());
    }
}

}  // namespace engine
