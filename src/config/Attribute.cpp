/*
 * Reads code#value entries and writes them back as text. A malformed entry of a monster or pet
 * fails the load, while most flaws in an item's entry are tolerated.
 */
#include "config/Attribute.h"

#include <fmt/format.h>

#include <cmath>

namespace game {

void ParseCell(Cell cell, AttributeCode& code) {
    code = static_cast<AttributeCode>(cell.Int());
}

void ParseCell(Cell cell, Attribute& attribute) {
    const auto parts = cell.Split('#', 2, "code#value");
    ParseCell(parts[0], attribute.code);
    const float value = parts[1].Float();
    // A float of 2^31 or more does not fit an int, and casting it would be undefined.
    if (std::abs(value) >= 0x1p31f) parts[1].Fail("is too large");
    attribute.value = static_cast<int>(value);
}

void ParseCell(Cell cell, ItemAttribute& attribute) {
    const auto parts = cell.Split('#');
    // An entry such as 5#10#3 is still read, with the value 10, but is marked.
    attribute.wellFormed = parts.size() == 2;
    if (parts.size() < 2) return;
    ParseCell(parts[0], attribute.code);
    // For 3~8 this gives 0, and the bounds go into the range below.
    attribute.value = parts[1].TryInt().value_or(0);
    const auto bounds = parts[1].Split('~');
    if (attribute.code == AttributeCode::ItemLifeSteal && bounds.size() >= 2) {
        attribute.range = IntRange{bounds[0].Int(), bounds[1].Int()};
    }
}

std::string CellText(AttributeCode code) {
    return CellText(static_cast<int>(code));
}

std::string CellText(const Attribute& attribute) {
    return fmt::format("{}#{}", CellText(attribute.code), attribute.value);
}

std::string CellText(const ItemAttribute& attribute) {
    if (!attribute.range) return CellText(Attribute{attribute.code, attribute.value});
    return fmt::format("{}#{}~{}", CellText(attribute.code), attribute.range->min, attribute.range->max);
}

}  // namespace game
