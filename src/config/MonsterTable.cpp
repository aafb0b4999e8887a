/*
 * Converts one itemId#count#rate entry to a Drop and back, keeping the order of the three numbers.
 */
#include "config/MonsterTable.h"

#include <fmt/format.h>

namespace game {

void ParseCell(Cell cell, Drop& drop) {
    const auto parts = cell.Split('#', 3, "itemId#count#rate");
    drop = {parts[0].Int(), parts[1].Int(), parts[2].Int()};
}

std::string CellText(const Drop& drop) {
    return fmt::format("{}#{}#{}", drop.itemId, drop.count, drop.rate);
}

}  // namespace game
