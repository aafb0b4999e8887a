// The game's log. Everything from debug up goes into a few rotated files under the data folder;
// warnings and errors also go to standard error. Standard output is left to the program.
#pragma once

#include <filesystem>

namespace platform {

// Replaces spdlog's default logger, so call it before other threads start. Throws when
// Logs/idlewild.log cannot be opened.
void StartLog(const std::filesystem::path& dataFolder);

}  // namespace platform
