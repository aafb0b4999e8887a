/*
 * Converts between colour text, float channels and packed ARGB integers.
 */
#include "engine/base/Color.h"

#include <algorithm>
#include <charconv>

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t rgba = 0;
    const char* end = text.data() + text.size();
    // Stopping before the end means a character that is no hex digit.
    if (std::from_chars(text.data() + 1, end, rgba, 16).ptr != end) return std::nullopt;
    // Makes it opaque: 0xFF8000 becomes 0xFF8000FF.
    if (text.size() == 7) rgba = rgba << 8 | 0xFF;
    const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::uint32_t Color::Argb() const {
    const auto byte = [](float channel) {
        // Rounds to the nearest step: 0.5 gives 255, plus 1 is 256, halved 128.
        return (static_cast<std::uint32_t>(std::clamp(channel, 0.0f, 1.0f) * 510) + 1) / 2;
    };
    return byte(a) << 24 | byte(r) << 16 | byte(g) << 8 | byte(b);
}

}  // namespace engine
