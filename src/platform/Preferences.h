// A few small values that belong to the install, not to a save. Every change is written to the data
// folder at once. Trouble with the file is logged and never stops the game. Main thread only.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

class Preferences {
public:
    // Forgets the values held so far. Until the first call, values live in memory only. A file that
    // cannot be read is moved into the folder's "Backups", or else left alone while the values live in
    // memory.
    static void Open(const std::filesystem::path& dataFolder);

    static bool HasKey(std::string_view key);
    // The fallback stands in for a missing value and for one of the other type.
    static int GetInt(std::string_view key, int fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetString(std::string_view key, std::string_view value);

private:
    static void SetAside(const std::filesystem::path& dataFolder);
};

}  // namespace platform
