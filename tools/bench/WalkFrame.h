// Times walking across a map: a camera moving over the first map, its ground drawn in tiles with the
// scenery in them, past its markers, in a 540x960 window on the software renderer.
#pragma once

#include <filesystem>

#include "app/Options.h"

namespace bench {

// CPU milliseconds of a drawn frame. The ground drawing is written into `folder`.
double TimeWalkFrame(const app::Options& options, const std::filesystem::path& folder);

}  // namespace bench
