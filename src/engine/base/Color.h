// A colour with opacity, each channel from 0 to 1. The default is white, which tints nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // Reads "#RRGGBB" and "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);

    std::uint32_t Argb() const;
    Color Faded(float opacity) const { return {r, g, b, a * opacity}; }
    Color operator*(const Color& tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    bool operator==(const Color&) const = default;
};

}  // namespace engine
