// Breaks a text into lines of positioned characters. Lengths are in multiples of the font size.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

namespace engine {

struct TextLayout {
    struct Glyph {
        char32_t character = 0;
        float x = 0;
        float advance = 0;
        int line = 0;
        std::optional<Color> color;  // from markup
    };

    TextLayout() = default;
    // `rich` reads <color=#RRGGBB> and </color>; any other tag is ordinary text.
    TextLayout(std::string_view text, bool rich, std::optional<float> wrapAt);

    float Width() const;

    std::vector<Glyph> glyphs;
    // A line break at the very end starts no further line.
    std::vector<float> lineWidths;
};

}  // namespace engine
