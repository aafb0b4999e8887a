// The memory that play needs at its most: a fresh process opens every screen, page and dialog a new player
// can reach, fights, and leaves the fight, in a 540x960 window on the software renderer.
#pragma once

#include <filesystem>

#include "app/Options.h"

namespace bench {

// The child's part: plays the round of every screen, and throws when a step fails.
void OpenEveryScreen(const app::Options& options);
// The largest resident set of a child that did so, in megabytes. Its data goes into `folder`.
double PeakMegabytes(const std::filesystem::path& folder);

}  // namespace bench
