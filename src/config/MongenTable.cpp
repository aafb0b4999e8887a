/*
 * Converts one count#weight entry to a WaveSize and back: 3#40 is three monsters at weight 40.
 */
#include "config/MongenTable.h"

#include <fmt/format.h>

namespace game {

void ParseCell(Cell cell, WaveSize& size) {
    const auto parts = cell.Split('#', 2, "count#weight");
    size = {parts[0].Int(), parts[1].Int()};
}

std::string CellText(const WaveSize& size) {
    return fmt::format("{}#{}", size.count, size.weight);
}

}  // namespace game
