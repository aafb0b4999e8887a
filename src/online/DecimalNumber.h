// Whole numbers that the servers send as text: the remote settings and the data of a game-server reply.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace game {

// The whole text as a decimal int: an optional "-" and digits, nothing before or after them, and within
// range. Anything else is no number.
inline std::optional<int> DecimalNumber(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace game
