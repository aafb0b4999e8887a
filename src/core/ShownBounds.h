// The rectangle that an object and everything shown within it cover, in the world (on the canvas for the
// interface): what a badge with its label, or a marker with its name pill, takes of the screen.
#pragma once

#include "core/EngineTypes.h"

namespace game {

engine::Rect ShownBounds(Object& object);

}  // namespace game
