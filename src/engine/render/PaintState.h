// What an object inherits from those above it when it is drawn or hit-tested.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace engine {

struct PaintState {
    // From the object's own coordinates to the screen's.
    Pose pose;
    // The pose's scale without running animations. Sprites and glyphs are rasterised for it.
    float restingScale = 1;
    // On the screen.
    Rect clip{{0, 0}, SCREEN_SIZE};
    Color tint;
    float dissolve = 0;
};

}  // namespace engine
