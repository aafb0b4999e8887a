/*
 * Turns the text of cells into numbers, strings and ranges, and back again. Numbers are all read
 * by ReadNumber, which reports failure as an empty optional. TryInt passes that on to its caller,
 * while Int and Float throw a TableError that names the cell's place.
 */
#include "config/Cell.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "config/TableError.h"

namespace game {
namespace {

// Blanks around the number and a plus sign are allowed.
template <class Number>
std::optional<Number> ReadNumber(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    // std::from_chars takes a minus sign but no plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    Number number{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    // The whole text has to be used up, so 12a is refused, as are an empty text and a number out
    // of range.
    if (error != std::errc{} || end != last) return std::nullopt;
    return number;
}

}  // namespace

std::vector<Cell> Cell::Split(char separator) const {
    std::vector<Cell> pieces;
    // The bound includes the text's size, so an empty text gives one empty piece, and "a|" gives
    // "a" and an empty one.
    for (size_t start = 0; start <= text.size();) {
        const std::string_view piece = text.substr(start, text.find(separator, start) - start);
        pieces.push_back({piece, place});
        start += piece.size() + 1;
    }
    return pieces;
}

std::vector<Cell> Cell::Split(char separator, size_t count, std::string_view form) const {
    std::vector<Cell> pieces = Split(separator);
    // Extra pieces are let through; callers read only those they need.
    if (pieces.size() < count) Fail(fmt::format("is not of the form {}", form));
    return pieces;
}

std::optional<int> Cell::TryInt() const {
    return ReadNumber<int>(text);
}

int Cell::Int() const {
    const std::optional<int> number = TryInt();
    if (!number) Fail("is not a whole number");
    return *number;
}

float Cell::Float() const {
    const std::optional<float> number = ReadNumber<float>(text);
    // std::from_chars also reads inf and nan, which are refused here.
    if (!number || !std::isfinite(*number)) Fail("is not a number");
    return *number;
}

void Cell::Fail(std::string_view problem) const {
    throw TableError(fmt::format("{}: \"{}\" {}", place, text, problem));
}

void ParseCell(Cell cell, int& value) {
    value = cell.Int();
}

void ParseCell(Cell cell, float& value) {
    value = cell.Float();
}

void ParseCell(Cell cell, std::string& value) {
    value = cell.text;
}

void ParseCell(Cell cell, IntRange& range) {
    const auto parts = cell.Split('#', 2, "min#max");
    range = {parts[0].Int(), parts[1].Int()};
}

std::string CellText(int value) {
    return std::to_string(value);
}

std::string CellText(float value) {
    // Seven significant digits hide the float's rounding: 0.1 is written as 0.1, not 0.100000001.
    return fmt::format("{:.7g}", value);
}

std::string CellText(const std::string& value) {
    return value;
}

std::string CellText(const IntRange& range) {
    return fmt::format("{}#{}", range.min, range.max);
}

}  // namespace game
