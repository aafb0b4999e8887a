// Makes item records: from the item's row, and for dropped equipment with one roll of premium bonuses on top.
// An id without a row throws a TableError.
#pragma once

#include <span>

#include "character/ItemData.h"

namespace game {

class LootpropGenerate {
public:
    static ItemData GenerateDefault(int id);
    // Rolls from `floor` up to `monsterLv` + 120, and takes the lightest premium row of these groups that
    // reaches the roll, if there is one.
    static ItemData Generate(int ID, int monsterLv, int floor, std::span<const int> typeID);
    // Adds the bonuses of one premium row.
    static ItemData& GenerateAttri(int hitID, ItemData& lootProp);
    // A piece as the starting kit has it.
    static ItemData GenerateKit(int id);
};

}  // namespace game
