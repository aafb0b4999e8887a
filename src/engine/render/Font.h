// The one typeface. Widths are measured at a reference size, so that text breaks in the same places in
// every window; glyphs are rasterised at the size shown.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/base/Service.h"
#include "engine/render/Pixels.h"

namespace engine {

class Font : public Service<Font> {
public:
    // `pattern` is fontconfig's. Throws when that family is not installed.
    explicit Font(const std::string& pattern);
    ~Font();

    // As a fraction of the size.
    float Advance(char32_t character);
    // White, and placed from the start of its baseline. Sizes are in half pixels.
    Bitmap Rasterise(char32_t character, int size, int outline);

private:
    struct Faces;

    Bitmap Render(char32_t character, int outline);

    std::unique_ptr<Faces> faces;
    std::unordered_map<char32_t, float> advances;
};

}  // namespace engine
