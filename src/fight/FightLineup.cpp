/*
 * Turns a card count into positions. SetCount stores the count and invalidates the layout when it
 * changes; Arrange works each child's spot out from its index and that count, so the children are
 * not reordered.
 */
#include "fight/FightLineup.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/scene/Transform.h"

namespace game {

void FightLineup::Declare(Fields& fields) {
    fields("columns", columns);
    fields("cell", cell);
    fields("loneScale", loneScale);
    fields("loneDrop", loneDrop);
}

void FightLineup::SetCount(int cards) {
    if (cards == count) return;
    count = cards;
    GetTransform().InvalidateLayout();
}

void FightLineup::Arrange() {
    Object& self = GetObject();
    const int places = self.ChildCount();
    // At least one column, since the row and the place in it come from dividing by this.
    const int wide = std::max(columns, 1);
    const int used = std::clamp(count, 0, places);
    const engine::Rect whole = GetTransform().LocalRect();
    const Vec2 top = whole.At({0.5f, 1});
    for (int i = 0; i < places; ++i) {
        const int row = i / wide;
        // The row's own share of the cards; a place beyond them stands as in a full row.
        const int inRow = i < used ? std::min(wide, used - row * wide) : wide;
        // With 3 columns, cells 330 wide and 5 cards, places 3 and 4 have an inRow of 2 and stand
        // 165 left and right of the middle.
        const float across = static_cast<float>(i % wide) - static_cast<float>(inRow - 1) / 2;
        Vec2 middle = top + Vec2(across * cell.x, -(static_cast<float>(row) + 0.5f) * cell.y);
        const bool lone = used == 1 && i == 0;
        if (lone) middle.y -= loneDrop;
        engine::Transform& place = self.Child(i).transform;
        place.localScale = Vec3(lone ? loneScale : 1, lone ? loneScale : 1, 1);
        place.PlaceWithin(whole, middle - place.RectWithin(whole).Center());
    }
}

}  // namespace game
