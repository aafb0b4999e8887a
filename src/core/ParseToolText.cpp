/*
 * Turns text into values and values into text. Numbers and bools are first cut down to a single
 * word, and a text that does not parse ends in Refuse, which throws, except in StringToInt. Lists
 * and vectors are split and passed piece by piece through ParseEach to the parser of a single
 * value. The printers write the "," that the vector and colour parsers split on.
 */
#include "core/ParseToolText.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <stdexcept>

#include "core/Split.h"
#include "engine/base/Numbers.h"
#include "engine/base/Strings.h"

namespace game::ParseTool {
namespace {

// The text without the blanks around it, or nothing unless it is one word.
std::string_view OnlyWord(std::string_view text) {
    const auto words = engine::Words(text);
    return words.size() == 1 ? words.front() : "";
}

// Only text is folded, and only its ASCII letters, so lowerCase must already be in lower case.
bool EqualsInAnyCase(std::string_view text, std::string_view lowerCase) {
    return std::ranges::equal(text, lowerCase, {},
                              [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
}

[[noreturn]] void Refuse(std::string_view text, std::string_view expected) {
    throw std::invalid_argument(fmt::format("\"{}\" is not {}", text, expected));
}

template <class Number>
std::optional<Number> TryNumber(std::string_view text) {
    // Blank text or two words become an empty view here, which from_chars then reports as an
    // error.
    text = OnlyWord(text);
    // from_chars takes a minus sign but no plus, so "+5" loses its sign first. "+-5" keeps it and
    // fails, where stripping would let it pass as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // Both tests are needed: "12a" reads as 12 without an error but stops before the end, while
    // 2147483648 is an error for an int.
    if (error != std::errc() || end != text.end()) return std::nullopt;
    return value;
}

// The first piece that parse refuses throws out of the loop, so a caller gets the whole list or
// none of it.
template <class T>
std::vector<T> ParseEach(std::string_view text, T (*parse)(std::string_view),
                         std::string_view separator = "|") {
    std::vector<T> values;
    for (const std::string_view piece : Split(text, separator)) values.push_back(parse(piece));
    return values;
}

// Accepts more components than needed, so "1,2,3" read as a Vec2 gives (1, 2). Callers may index
// up to needed - 1 unchecked, but must test the size for anything beyond, as String2Color does.
std::vector<float> Components(std::string_view text, std::size_t needed, std::string_view complaint) {
    try {
        auto components = ParseEach(text, GetFloat, ",");
        // Thrown inside the try, so that too few components and a bad number both get the
        // complaint and the full text in their message.
        if (components.size() < needed) Refuse(text, fmt::format("{} numbers", needed));
        return components;
    } catch (const std::invalid_argument& cause) {
        throw std::invalid_argument(fmt::format("{}{}\n{}", complaint, text, cause.what()));
    }
}

}  // namespace

int StringToInt(std::string_view text) {
    // A result of 0 does not tell a real "0" from a text that failed.
    return TryNumber<int>(text).value_or(0);
}

int LastCharacterToNumber(std::string_view text) {
    // Takes a single digit and not the whole trailing number: "Lv12" gives 2.
    if (!text.empty() && text.back() >= '0' && text.back() <= '9') return text.back() - '0';
    spdlog::debug(text.empty() ? "字符串为空或null" : "最后一个字符不是数字");
    return -1;
}

int GetInt(std::string_view text) {
    if (const auto value = TryNumber<int>(text)) return *value;
    Refuse(text, "a whole number");
}

float GetFloat(std::string_view text) {
    if (const auto value = TryNumber<float>(text)) return *value;
    Refuse(text, "a number");
}

bool GetBool(std::string_view text) {
    const std::string_view word = OnlyWord(text);
    if (EqualsInAnyCase(word, "true")) return true;
    if (EqualsInAnyCase(word, "false")) return false;
    Refuse(text, "true or false");
}

std::string GetString(std::string_view text) {
    // Blanks are not trimmed here, so " null " stays as it is.
    return std::string(EqualsInAnyCase(text, "null") ? "" : text);
}

engine::Vec2 String2Vector2(std::string_view text) {
    const auto parts = Components(text, 2, "ParseVector2: Don't convert value to Vector2 value:");
    return {parts[0], parts[1]};
}

engine::Vec3 String2Vector3(std::string_view text) {
    const auto parts = Components(text, 3, "ParseVector3: Don't convert value to Vector3 value:");
    return {parts[0], parts[1], parts[2]};
}

engine::Color String2Color(std::string_view text) {
    const auto parts = Components(text, 3, "ParseColor: Don't convert value to Color value:");
    return {parts[0], parts[1], parts[2], parts.size() > 3 ? parts[3] : 1};
}

std::vector<std::string> StringToStringArrayByType(std::string_view text, std::string_view separator) {
    // These spellings must match exactly, unlike in GetString: "nULL" is not among them and goes
    // on to Split.
    for (const std::string_view nothing : {"", "null", "Null", "NULL", "None"}) {
        if (text == nothing) return {};
    }
    const auto pieces = Split(text, separator);
    return {pieces.begin(), pieces.end()};
}

std::vector<std::string> String2StringArray(std::string_view text) {
    return StringToStringArrayByType(text, "|");
}

std::vector<int> String2IntArray(std::string_view text) {
    // Tested ahead of ParseEach, because GetInt refuses an empty piece.
    return text.empty() ? std::vector<int>() : ParseEach(text, GetInt);
}

std::vector<float> String2FloatArray(std::string_view text) {
    return ParseEach(text, GetFloat);
}

std::vector<bool> String2BoolArray(std::string_view text) {
    return ParseEach(text, GetBool);
}

std::vector<engine::Vec2> String2Vector2Array(std::string_view text) {
    // "|" is split first and "," within each piece, so "1,2|3,4" gives (1, 2) and (3, 4).
    return ParseEach(text, String2Vector2);
}

std::vector<engine::Vec3> String2Vector3Array(std::string_view text) {
    return ParseEach(text, String2Vector3);
}

std::string SingleData2String(int value) {
    return IntToString(value);
}

std::string SingleData2String(float value) {
    return engine::FloatText(value);
}

std::string SingleData2String(bool value) {
    return value ? "true" : "false";
}

std::string SingleData2String(std::string_view value) {
    return std::string(value);
}

std::string SingleData2String(engine::Vec2 value) {
    // String2Vector2 needs this comma; the "|" form of Extension::ToSaveString would not parse
    // there.
    return engine::FloatText(value.x) + ',' + engine::FloatText(value.y);
}

std::string SingleData2String(engine::Vec3 value) {
    return SingleData2String(engine::Vec2(value)) + ',' + engine::FloatText(value.z);
}

std::string SingleData2String(engine::Color value) {
    // Alpha is written even when it is 1, so the text has four components.
    return SingleData2String(engine::Vec3(value.r, value.g, value.b)) + ',' + engine::FloatText(value.a);
}

}  // namespace game::ParseTool
