// A skill column with one value for each skill level, joined by "|". It remembers where it was read,
// so that asking for a level it lacks names the cell to mend.
#pragma once

#include <fmt/format.h>

#include <string>
#include <type_traits>
#include <vector>

#include "config/Cell.h"
#include "config/TableError.h"

namespace game {

template <class T>
struct PerLevel {
    std::vector<T> values;
    std::string place = "a skill column left empty";

    bool IsEmpty() const { return values.empty(); }
    int Levels() const { return static_cast<int>(values.size()); }

    // Levels count from 1.
    T At(int level) const {
        if (level < 1 || level > Levels()) {
            throw TableError(fmt::format("{}: no value for level {}", place, level));
        }
        return values[level - 1];
    }
};

// In a column of decimals an empty entry stands for 0.
template <class T>
void ParseCell(Cell cell, PerLevel<T>& column) {
    column.place = cell.place;
    if (cell.text.empty()) return;
    for (const Cell entry : cell.Split('|')) {
        T& value = column.values.emplace_back();
        if (!std::is_floating_point_v<T> || !entry.text.empty()) ParseCell(entry, value);
    }
}

template <class T>
std::string CellText(const PerLevel<T>& column) {
    return CellText(column.values);
}

}  // namespace game
