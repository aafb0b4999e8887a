// Cutting text into fields, where an empty field counts as much as any other.
#pragma once

#include <string_view>
#include <vector>

namespace game {

// Always at least one piece. An empty separator cuts nothing.
inline std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    while (!separator.empty()) {
        const auto end = text.find(separator);
        if (end == std::string_view::npos) break;
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.push_back(text);
    return pieces;
}

}  // namespace game
