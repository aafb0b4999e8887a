// Pictures and sounds from a file's bytes, for those that do not ship with the game. Both throw
// std::runtime_error for bytes of any other kind.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/render/Pixels.h"

namespace engine {

struct Sound {
    int frequency = 0;
    int channels = 0;
    // One for each channel in turn.
    std::vector<std::int16_t> samples;
};

// PNG or JPEG.
Bitmap DecodePicture(std::string_view bytes);
Sound DecodeWave(std::string_view bytes);

}  // namespace engine
