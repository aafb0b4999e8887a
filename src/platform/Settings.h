// The product's settings: ids, addresses and keys. They are loaded once at start-up, before other
// threads run; after that any thread may read them. No error quotes a value, as some are secrets.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Settings {
public:
    // Both files are JSON objects of texts and numbers. The defaults decide which keys exist and of
    // what type. Throws one line that names the faulty file, and then changes nothing.
    static void Load(const std::filesystem::path& defaults,
                     const std::optional<std::filesystem::path>& overrides);

    // These throw when there is no such setting of that type.
    static std::string Text(std::string_view key);
    static double Number(std::string_view key);
};

}  // namespace platform
