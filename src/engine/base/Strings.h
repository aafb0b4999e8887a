// Cutting text up, and stepping through UTF-8.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The pieces between separators. Empty pieces are left out.
std::vector<std::string_view> Words(std::string_view text, std::string_view separators = " \t\r\n");

// Takes the first character off a text that is not empty. A malformed byte reads as U+FFFD.
char32_t TakeCharacter(std::string_view& text);
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
std::u16string ToUtf16(std::string_view text);

// Unicode's default-ignorable characters, which a renderer shows as nothing and gives no room: joiners,
// marks of direction, the soft hyphen, the Hangul fillers, variation selectors, tags and the like.
bool IsDefaultIgnorable(char32_t character);
// The combining marks of the scripts that a player is likely to type, not all of Unicode's.
bool IsCombiningMark(char32_t character);

}  // namespace engine
