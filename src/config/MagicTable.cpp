/*
 * Reads and writes the compound cells of a skill row; each CellText gives the form that its
 * ParseCell takes.
 */
#include "config/MagicTable.h"

#include <fmt/format.h>

namespace game {

void ParseCell(Cell cell, PassiveBonus& passive) {
    const auto parts = cell.Split('#', 2, "code#v1|v2|...");
    ParseCell(parts[0], passive.code);
    // The bars belong to PerLevel: in code#2|4|6 the bonus at level 2 is 4.
    ParseCell(parts[1], passive.bonus);
}

void ParseCell(Cell cell, EffectOffset& offset) {
    const auto parts = cell.Split('|', 2, "x|y");
    offset = {parts[0].Float(), parts[1].Float()};
}

void ParseCell(Cell cell, BuffSetting& buff) {
    const auto parts = cell.Split('|', 4, "0|id|duration|chance");
    // parts[0] is skipped, so 7|3|2.5|40 reads as buff 3 and is written back as 0|3|2.5|40.
    buff = {parts[1].Int(), parts[2].Float(), parts[3].Int()};
}

std::string CellText(const PassiveBonus& passive) {
    return fmt::format("{}#{}", CellText(passive.code), CellText(passive.bonus));
}

std::string CellText(const EffectOffset& offset) {
    return fmt::format("{}|{}", CellText(offset.x), CellText(offset.y));
}

std::string CellText(const BuffSetting& buff) {
    return fmt::format("0|{}|{}|{}", buff.id, CellText(buff.duration), buff.chance);
}

}  // namespace game
