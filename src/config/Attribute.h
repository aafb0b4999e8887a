// The entries of attribute columns, code#value. They stay in the cell's order, since a later entry
// overwrites an earlier one, and codes that the game does not know are kept for readers to pass over.
#pragma once

#include <optional>
#include <string>

#include "character/AttributeCode.h"
#include "config/Cell.h"

namespace game {

// Of a monster or a pet. The value may be written as a decimal; it is cut toward zero.
struct Attribute {
    AttributeCode code = AttributeCode::None;
    int value = 0;

    bool operator==(const Attribute&) const = default;
};

// Of an item. Only the code has to be a whole number: any other value counts as 0, and an entry
// without a value gets the code None.
struct ItemAttribute {
    AttributeCode code = AttributeCode::None;
    int value = 0;
    std::optional<IntRange> range;  // a~b, b excluded; only for ItemLifeSteal
    bool wellFormed = true;         // written with exactly two parts

    bool operator==(const ItemAttribute&) const = default;
};

void ParseCell(Cell cell, AttributeCode& code);
void ParseCell(Cell cell, Attribute& attribute);
void ParseCell(Cell cell, ItemAttribute& attribute);
std::string CellText(AttributeCode code);
std::string CellText(const Attribute& attribute);
std::string CellText(const ItemAttribute& attribute);

}  // namespace game
