/*
 * Splits text at separators and converts between UTF-8, UTF-32 and UTF-16. TakeCharacter does all
 * the decoding: DecodeUtf8 repeats it until the text is used up, and ToUtf16 builds on that. The
 * character tests look through fixed tables of ranges.
 */
#include "engine/base/Strings.h"

#include <algorithm>
#include <bit>
#include <span>

namespace engine {

namespace {

// Both ends belong to the range.
struct Range {
    char32_t first;
    char32_t last;
};

bool IsIn(std::span<const Range> ranges, char32_t character) {
    return std::ranges::any_of(ranges, [character](const Range& range) {
        return range.first <= character && character <= range.last;
    });
}

constexpr Range DEFAULT_IGNORABLE[] = {
    {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x061C, 0x061C}, {0x115F, 0x1160}, {0x17B4, 0x17B5},
    {0x180B, 0x180F},   {0x200B, 0x200F},   {0x202A, 0x202E}, {0x2060, 0x206F}, {0x3164, 0x3164},
    {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3},
    {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};

constexpr Range COMBINING_MARKS[] = {
    {0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD}, {0x05BF, 0x05BF}, {0x05C1, 0x05C2},
    {0x05C4, 0x05C5}, {0x05C7, 0x05C7}, {0x0610, 0x061A}, {0x064B, 0x065F}, {0x0670, 0x0670},
    {0x06D6, 0x06DC}, {0x06DF, 0x06E4}, {0x06E7, 0x06E8}, {0x06EA, 0x06ED}, {0x0E31, 0x0E31},
    {0x0E34, 0x0E3A}, {0x0E47, 0x0E4E}, {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF}, {0x20D0, 0x20FF},
    {0x302A, 0x302F}, {0x3099, 0x309A}, {0xFE20, 0xFE2F},
};

}  // namespace

// The views point into `text`, which must outlive them.
std::vector<std::string_view> Words(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> words;
    for (auto start = text.find_first_not_of(separators); start != std::string_view::npos;) {
        // After the last word this is npos: substr then stops at the end of the text, and the next
        // search finds nothing, which ends the loop.
        const auto end = text.find_first_of(separators, start);
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return words;
}

char32_t TakeCharacter(std::string_view& text) {
    constexpr char32_t MALFORMED = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits give the length in bytes: 0 for ASCII, 2 for 0xC3. A single one marks a
    // continuation byte, which cannot start a character.
    const int length = std::countl_one(lead);
    text.remove_prefix(1);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return MALFORMED;
    // Keeps the lead's payload bits. For 0xC3 0xA9 that is 3, and adding the six bits 0x29 gives
    // 0xE9.
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte is left in the text to start the next character: 0xC3 0x41 reads as
        // U+FFFD and then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80) return MALFORMED;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character > 0x10FFFF ? MALFORMED : character;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t character : text) {
        const int trailing = (character > 0x7F) + (character > 0x7FF) + (character > 0xFFFF);
        // Only the low byte survives the cast. For 0xE9 there is one trailing byte, so the shift
        // gives 0x7FC0, thus 0xC0; with the top bits, 3, that makes 0xC3.
        const char32_t lead = trailing == 0 ? 0 : 0xFF80 >> trailing;
        bytes += static_cast<char>(lead | character >> 6 * trailing);
        for (int i = trailing - 1; i >= 0; --i)
            bytes += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
    }
    return bytes;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    for (const char32_t character : DecodeUtf8(text)) {
        if (character < 0x10000) {
            units += static_cast<char16_t>(character);
        } else {
            // Beyond 16 bits a character takes a surrogate pair: U+1F600 becomes 0xD83D 0xDE00.
            // The low half needs no subtraction, as 0x10000 has no bits there.
            units += static_cast<char16_t>(0xD800 | (character - 0x10000) >> 10);
            units += static_cast<char16_t>(0xDC00 | (character & 0x3FF));
        }
    }
    return units;
}

bool IsDefaultIgnorable(char32_t character) {
    return IsIn(DEFAULT_IGNORABLE, character);
}

bool IsCombiningMark(char32_t character) {
    return IsIn(COMBINING_MARKS, character);
}

}  // namespace engine
