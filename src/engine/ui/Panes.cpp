#include "engine/ui/Panes.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/ui/Stack.h"

namespace engine {

void Panes::Declare(Fields& fields) {
    fields("spacing", spacing);
}

void Panes::Arrange() {
    auto panes = GetObject().Children();
    std::erase_if(panes, [](const Object* pane) { return !pane->IsActive(); });
    const float step = (GetTransform().Size().x + spacing) / std::max(static_cast<float>(panes.size()), 1.0f);
    Vec2 size(step - spacing, 0);
    for (Object* pane : panes) {
        pane->transform.SetLength(0, size.x);
        size.y = std::max(size.y, pane->Require<Column>().NeededLength());
    }
    GetTransform().SetLength(1, size.y);

    const Rect whole = GetTransform().LocalRect();
    Vec2 corner = whole.min;
    for (Object* pane : panes) {
        pane->transform.SetLength(1, size.y);
        pane->transform.PlaceWithin(whole, corner + size * pane->transform.pivot);
        corner.x += step;
    }
}

}  // namespace engine
