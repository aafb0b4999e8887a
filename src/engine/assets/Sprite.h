// A drawing, "<path>.svg" among the assets. It is rasterised when and at the size it is shown.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/base/Math.h"

namespace engine {

struct Sprite {
    std::uint32_t id = 0;
    std::string path;
    std::filesystem::path file;
    // The drawing's own width and height.
    Vec2 size{0};
};

}  // namespace engine
