// The game's log. Everything from debug up goes into a few rotated files under the data folder;
// warnings and errors also go to standard error. Standard output is left to the program.
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace platform {

// Replaces spdlog's default logger, so call it before other threads start. Throws when
// Logs/idlewild.log cannot be opened or is not a regular file.
void StartLog(const std::filesystem::path& dataFolder);

// Hears every line of the log from info up, without its time, as it is written: on the thread that logs and
// under the log's lock, so it must be quick and log nothing. An empty function stops it.
using LogListener = std::function<void(std::string_view line)>;
void ListenToLog(LogListener listener);

}  // namespace platform
