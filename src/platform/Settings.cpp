#include "platform/Settings.h"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/KeyValueFile.h"

namespace platform {
namespace {

KeyValues values;
std::string defaultsName = "the settings";

// The settings lie outside the data folder, and the player may hand them over through a pipe.
constexpr auto ANY_FILE = FileDescriptor::Accept::AnyFile;

void Override(KeyValues& settings, const std::filesystem::path& file) {
    for (auto& [key, value] : ReadKeyValueFile(file, ANY_FILE)) {
        const auto setting = settings.find(key);
        if (setting == settings.end()) {
            throw std::runtime_error(fmt::format("{}: there is no setting {:?}", file.string(), key));
        }
        if (setting->second.index() != value.index()) {
            const auto* wanted = std::holds_alternative<double>(setting->second) ? "number" : "text";
            throw std::runtime_error(fmt::format("{}: {:?} must be a {}", file.string(), key, wanted));
        }
        setting->second = std::move(value);
    }
}

template <class T>
const T& Get(std::string_view key, std::string_view typeName) {
    const auto setting = values.find(key);
    if (setting == values.end() || !std::holds_alternative<T>(setting->second)) {
        throw std::runtime_error(fmt::format("{}: there is no {} {:?}", defaultsName, typeName, key));
    }
    return std::get<T>(setting->second);
}

}  // namespace

void Settings::Load(const std::filesystem::path& defaults,
                    const std::optional<std::filesystem::path>& overrides) {
    auto loaded = ReadKeyValueFile(defaults, ANY_FILE);
    if (overrides) Override(loaded, *overrides);
    values = std::move(loaded);
    defaultsName = defaults.string();
}

std::string Settings::Text(std::string_view key) {
    return Get<std::string>(key, "text");
}

double Settings::Number(std::string_view key) {
    return Get<double>(key, "number");
}

}  // namespace platform
