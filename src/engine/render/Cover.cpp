/*
 * Records, cell by cell, which pixels opaque rectangles cover, and answers whether an area is
 * wholly hidden. Reset must come first, as it sizes the cells for the target; what is added after
 * it only accumulates.
 */
#include "engine/render/Cover.h"

#include <algorithm>

#include "engine/render/Compositor.h"

namespace engine {

void Cover::Reset(const PixelRect& area) {
    whole = area;
    columns = (whole.w + CELL - 1) / CELL;
    const std::size_t count = static_cast<std::size_t>(columns) * ((whole.h + CELL - 1) / CELL);
    cells.assign(count, {});
    hidden.assign(count, false);
}

PixelRect Cover::AreaOf(int column, int row) const {
    return whole.Intersect({column * CELL, row * CELL, CELL, CELL});
}

bool Cover::Add(int cell, const PixelRect& covered) {
    if (hidden[cell]) return true;
    const PixelRect area = AreaOf(cell % columns, cell / columns);
    const PixelRect part = covered.Intersect(area);
    if (part.IsEmpty()) return false;
    if (part == area) return hidden[cell] = true;
    Rows& rows = cells[cell];
    // Shifting by all 32 bits is undefined, so a full row is a case of its own. Ten pixels from x
    // 40 set bits 8 to 17 in column 1.
    const auto bits = [](int count) { return count == CELL ? ~0U : (1U << count) - 1; };
    for (int y = part.y - area.y; y < part.y - area.y + part.h; ++y)
        rows[y] |= bits(part.w) << (part.x - area.x);
    const std::uint32_t full = bits(area.w);
    // Cells at the right and bottom edges may be smaller: one 4 pixels wide is full at 0b1111, and
    // rows beyond its height are not asked.
    hidden[cell] =
        std::all_of(rows.begin(), rows.begin() + area.h, [full](std::uint32_t row) { return row == full; });
    return hidden[cell];
}

void Cover::Add(std::span<const DrawCommand> commands) {
    for (const DrawCommand& command : commands) {
        // The bounds of a turned command take in corners that it does not paint.
        if (!command.opaque || command.angle != 0) continue;
        const PixelRect bounds = command.bounds.Intersect(whole);
        if (bounds.IsEmpty()) continue;
        for (int row = bounds.y / CELL; row * CELL < bounds.y + bounds.h; ++row) {
            for (int column = bounds.x / CELL; column * CELL < bounds.x + bounds.w; ++column)
                Add(row * columns + column, bounds);
        }
    }
}

bool Cover::Hides(const PixelRect& area) const {
    const PixelRect seen = area.Intersect(whole);
    // Nothing outside the target can be seen, so an empty rest counts as hidden.
    if (seen.IsEmpty()) return true;
    for (int row = seen.y / CELL; row * CELL < seen.y + seen.h; ++row) {
        for (int column = seen.x / CELL; column * CELL < seen.x + seen.w; ++column) {
            if (!hidden[row * columns + column]) return false;
        }
    }
    return true;
}

}  // namespace engine
