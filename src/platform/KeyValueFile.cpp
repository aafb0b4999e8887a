#include "platform/KeyValueFile.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

#include "platform/DurableFile.h"

namespace platform {
namespace {

constexpr std::size_t MAX_FILE_BYTES = 1 << 20;

// The parser's own messages quote the text around a fault, so they are not passed on.
nlohmann::json Parse(const std::filesystem::path& path, FileDescriptor::Accept accept) {
    const auto bytes = ReadFile(path, MAX_FILE_BYTES, accept);
    try {
        return nlohmann::json::parse(bytes);
    } catch (const nlohmann::json::parse_error& error) {
        const auto before = std::span(bytes).first(std::min(error.byte - 1, bytes.size()));
        const auto line = std::ranges::count(before, '\n') + 1;
        throw std::runtime_error(fmt::format("{}: malformed JSON in line {}", path.string(), line));
    } catch (const nlohmann::json::out_of_range&) {
        throw std::runtime_error(fmt::format("{}: a number is too large", path.string()));
    }
}

}  // namespace

KeyValues ReadKeyValueFile(const std::filesystem::path& path, FileDescriptor::Accept accept) {
    const auto object = Parse(path, accept);
    if (!object.is_object()) throw std::runtime_error(fmt::format("{}: not a JSON object", path.string()));
    KeyValues values;
    for (const auto& [key, value] : object.items()) {
        if (value.is_string()) {
            values[key] = value.get<std::string>();
        } else if (value.is_number()) {
            values[key] = value.get<double>();
        } else {
            throw std::runtime_error(
                fmt::format("{}: {:?} is neither a text nor a number", path.string(), key));
        }
    }
    return values;
}

void WriteKeyValueFile(const std::filesystem::path& path, const KeyValues& values) {
    auto object = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        object[key] = std::visit([](const auto& held) { return nlohmann::json(held); }, value);
    }
    ReplaceFile(path, object.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
}

}  // namespace platform
