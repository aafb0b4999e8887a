/*
 * Turns the text of scene attributes into typed values, and looks up declared fields by name. Text
 * that does not fit its type is thrown back through Reject, which quotes it; the loader then ties
 * the message to a place in the file. Vectors and insets share one number splitter and spread
 * short input over the missing places.
 */
#include "engine/scene/Fields.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "engine/assets/Assets.h"
#include "engine/base/Strings.h"

namespace engine {

namespace {

[[noreturn]] void Reject(std::string_view text, std::string_view expected) {
    throw std::runtime_error(fmt::format("\"{}\" is not {}", text, expected));
}

template <class Number>
void ParseNumber(std::string_view text, Number& value) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The whole text has to be used up: "12px" stops early, and so does "1.5" read as an int.
    if (result.ec != std::errc() || result.ptr != end) Reject(text, "a number");
}

std::vector<float> ParseNumbers(std::string_view text, std::size_t most) {
    std::vector<float> numbers;
    for (const std::string_view word : Words(text)) ParseNumber(word, numbers.emplace_back());
    if (numbers.empty() || numbers.size() > most) Reject(text, fmt::format("1 to {} numbers", most));
    return numbers;
}

}  // namespace

void ParseValue(std::string_view text, bool& value) {
    value = ParseChoice(text, {"false", "true"}) == 1;
}

void ParseValue(std::string_view text, int& value) {
    ParseNumber(text, value);
}

void ParseValue(std::string_view text, float& value) {
    ParseNumber(text, value);
}

void ParseValue(std::string_view text, std::string& value) {
    value = text;
}

void ParseValue(std::string_view text, Vec2& value) {
    const auto numbers = ParseNumbers(text, 2);
    value = {numbers.front(), numbers.back()};
}

void ParseValue(std::string_view text, Vec3& value) {
    const auto numbers = ParseNumbers(text, 3);
    // With one number, 1 % 1 = 0 repeats it for y; z changes only when three are given.
    value = {numbers[0], numbers[1 % numbers.size()], numbers.size() == 3 ? numbers[2] : value.z};
}

void ParseValue(std::string_view text, Insets& value) {
    const auto numbers = ParseNumbers(text, 4);
    const std::size_t count = numbers.size();
    if (count == 3) Reject(text, "1, 2 or 4 numbers");
    // The index wraps: "8 4" gives 8, 4, 8, 4, and a single number fills all four. Three are
    // refused above because 3 % 3 = 0 would quietly reuse the first for the last place.
    value = {numbers[0], numbers[1 % count], numbers[2 % count], numbers[3 % count]};
}

void ParseValue(std::string_view text, Color& value) {
    const auto words = Words(text);
    if (words.empty() || words.size() > 2) Reject(text, "a colour");
    const auto color =
        words[0].starts_with('#') ? Color::Parse(words[0]) : Assets::Get().NamedColor(words[0]);
    if (!color) Reject(text, "a colour");
    value = *color;
    // Has to follow the assignment, which would overwrite the opacity.
    if (words.size() == 2) ParseNumber(words[1], value.a);
}

void ParseValue(std::string_view text, const Sprite*& value) {
    value = Assets::Get().LoadSprite(text);
    if (!value) Reject(text, "a sprite");
}

int ParseChoice(std::string_view text, const std::vector<std::string_view>& names) {
    const auto found = std::ranges::find(names, text);
    if (found == names.end()) Reject(text, fmt::format("one of {}", fmt::join(names, ", ")));
    return static_cast<int>(found - names.begin());
}

Object& Fields::Resolver::One(std::string_view path) const {
    const auto objects = Objects(path);
    // The null test refuses "-", which yields one entry that names nothing.
    if (objects.size() != 1 || !objects.front()) Reject(path, "one object");
    return *objects.front();
}

const Fields::Field* Fields::Find(std::string_view name) const {
    const auto found = std::ranges::find(fields, name, &Field::name);
    // Points into the vector, so it holds only until another field is declared.
    return found == fields.end() ? nullptr : &*found;
}

}  // namespace engine
