// The text of one table cell, or of a piece of one, together with the place it came from.
//
// A column may have any type for which ParseCell and CellText are overloaded. In a cell "|" stands
// between entries and "#" between the parts of an entry.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Both views last only while the table is being read.
struct Cell {
    std::string_view text;
    std::string_view place;  // file, row and column

    std::vector<Cell> Split(char separator) const;
    // Fails unless there are at least `count` pieces; `form` tells the author what was expected.
    std::vector<Cell> Split(char separator, size_t count, std::string_view form) const;

    std::optional<int> TryInt() const;
    int Int() const;
    float Float() const;

    [[noreturn]] void Fail(std::string_view problem) const;
};

void ParseCell(Cell cell, int& value);
void ParseCell(Cell cell, float& value);
void ParseCell(Cell cell, std::string& value);
std::string CellText(int value);
std::string CellText(float value);
std::string CellText(const std::string& value);

// min#max. Whether max itself can be drawn is up to the reader.
struct IntRange {
    int min = 0;
    int max = 0;

    bool operator==(const IntRange&) const = default;
};

void ParseCell(Cell cell, IntRange& range);
std::string CellText(const IntRange& range);

template <class T>
void ParseCell(Cell cell, std::optional<T>& value) {
    ParseCell(cell, value.emplace());
}

template <class T>
std::string CellText(const std::optional<T>& value) {
    return value ? CellText(*value) : "";
}

template <class T>
void ParseCell(Cell cell, std::vector<T>& list, char separator = '|') {
    for (const Cell entry : cell.Split(separator)) ParseCell(entry, list.emplace_back());
}

template <class T>
std::string CellText(const std::vector<T>& list, char separator = '|') {
    std::string text;
    for (const T& entry : list) {
        if (&entry != list.data()) text += separator;
        text += CellText(entry);
    }
    return text;
}

}  // namespace game
