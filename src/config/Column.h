// Ties a column's name to the member of the row that holds it. Each row struct lists its columns once,
// key first, in a static Columns(); loading and the row's text form both walk that list.
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "config/Cell.h"

namespace game {

template <class Row, class Value>
struct Column {
    constexpr Column(std::string_view name, Value Row::*member, char separator = '|')
        : name(name), member(member), separator(separator) {}

    // An empty cell leaves the member's default. A member that keeps its place learns it even then.
    void Read(Cell cell, Row& row) const {
        Value& value = row.*member;
        if (cell.text.empty() && !requires { value.place; }) return;
        if constexpr (IS_NUMBER_LIST) {
            ParseCell(cell, value, separator);
        } else {
            ParseCell(cell, value);
        }
    }

    std::string Text(const Row& row) const {
        if constexpr (IS_NUMBER_LIST) {
            return CellText(row.*member, separator);
        } else {
            return CellText(row.*member);
        }
    }

    static constexpr bool IS_NUMBER_LIST = std::is_same_v<Value, std::vector<int>>;

    std::string_view name;
    Value Row::*member;
    char separator;  // between the entries of a list of numbers
};

template <class Row, class Visit>
void ForEachColumn(Visit visit) {
    std::apply([&](const auto&... column) { (visit(column), ...); }, Row::Columns());
}

// For logs: "[BuffConfig]{ID:1, name:...}".
template <class Row>
std::string RowText(std::string_view rowName, const Row& row) {
    std::vector<std::string> cells;
    ForEachColumn<Row>(
        [&](const auto& column) { cells.push_back(fmt::format("{}:{}", column.name, column.Text(row))); });
    return fmt::format("[{}]{{{}}}", rowName, fmt::join(cells, ", "));
}

}  // namespace game
