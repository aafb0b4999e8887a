// Times walking across a map: a camera moving over a ground of 84 by 42 units, drawn in tiles, past some
// sixty sprites of scenery and markers, in a 540x960 window on the software renderer.
#pragma once

#include <filesystem>

#include "app/Options.h"

namespace bench {

// CPU milliseconds of a drawn frame. The ground drawing is written into `folder`.
double TimeWalkFrame(const app::Options& options, const std::filesystem::path& folder);

}  // namespace bench
