/*
 * Gives the active children one width, takes the largest height that any of them needs, sizes
 * itself to the row and then places them from left to right.
 */
#include "engine/ui/Panes.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/ui/Stack.h"

namespace engine {

void Panes::Declare(Fields& fields) {
    fields("spacing", spacing);
    fields("width", width);
    fields("loneWidth", loneWidth);
}

void Panes::Arrange() {
    auto panes = GetObject().Children();
    std::erase_if(panes, [](const Object* pane) { return !pane->IsActive(); });
    Vec2 size(panes.size() > 1 ? width : loneWidth, 0);
    const float step = size.x + spacing;
    for (Object* pane : panes) {
        // The width is set before NeededLength is asked, since a column's height can depend on it.
        pane->transform.SetLength(0, size.x);
        size.y = std::max(size.y, pane->Require<Column>().NeededLength());
    }
    // Three panes of 300 with a spacing of 20 give 3 * 320 - 20 = 940. With no panes the result
    // would be minus the spacing, hence the bound of 0.
    GetTransform().SetSizeDelta({std::max(step * static_cast<float>(panes.size()) - spacing, 0.0f), size.y});

    const Rect whole = GetTransform().LocalRect();
    Vec2 corner = whole.min;
    for (Object* pane : panes) {
        pane->transform.SetLength(1, size.y);
        pane->transform.PlaceWithin(whole, corner + size * pane->transform.pivot);
        corner.x += step;
    }
}

}  // namespace engine
