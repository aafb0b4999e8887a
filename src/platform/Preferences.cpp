#include "platform/Preferences.h"

#include <spdlog/spdlog.h>

#include <limits>

#include "platform/DurableFile.h"
#include "platform/KeyValueFile.h"

namespace platform {
namespace {

std::filesystem::path file;
KeyValues values;
bool lastWriteFailed = false;

template <class T>
const T* Find(std::string_view key) {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

template <class T>
void Set(std::string_view key, T value) {
    const T* held = Find<T>(key);
    if (held && *held == value && !lastWriteFailed) return;
    values[std::string(key)] = std::move(value);
    if (file.empty()) return;
    try {
        WriteKeyValueFile(file, values);
        lastWriteFailed = false;
    } catch (const std::runtime_error& error) {
        lastWriteFailed = true;
        spdlog::error("The preferences were not stored: {}", error.what());
    }
}

}  // namespace

void Preferences::Open(const std::filesystem::path& dataFolder) {
    file = dataFolder / "Preferences.json";
    values.clear();
    lastWriteFailed = false;
    try {
        if (std::filesystem::exists(file)) values = ReadKeyValueFile(file);
    } catch (const std::runtime_error& error) {
        spdlog::warn("Starting with empty preferences: {}", error.what());
        SetAside(dataFolder);
    }
}

// What the file held may still be wanted, such as the flag that keeps a gate open. Until it is safe in the
// backups, nothing is written over it.
void Preferences::SetAside(const std::filesystem::path& dataFolder) {
    try {
        const auto kept = platform::SetAside(file, dataFolder / "Backups");
        spdlog::warn("The earlier preferences are kept as {}", kept.string());
    } catch (const std::system_error& error) {
        spdlog::error("The preferences stay in memory: {}", error.what());
        file.clear();
    }
}

bool Preferences::HasKey(std::string_view key) {
    return values.contains(key);
}

int Preferences::GetInt(std::string_view key, int fallback) {
    using Limits = std::numeric_limits<int>;
    const auto* number = Find<double>(key);
    return number && *number >= Limits::min() && *number <= Limits::max() ? static_cast<int>(*number)
                                                                          : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const auto* text = Find<std::string>(key);
    return text ? *text : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set<double>(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

}  // namespace platform
