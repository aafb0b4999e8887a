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

}  // namespace engine
