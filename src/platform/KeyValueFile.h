// The form that settings and preferences share on disk: one JSON object of texts and numbers.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>

#include "platform/FileDescriptor.h"

namespace platform {

using KeyValues = std::map<std::string, std::variant<std::string, double>, std::less<>>;

// An error is one line that names the file. It never quotes a value, which may be a secret.
KeyValues ReadKeyValueFile(const std::filesystem::path& path,
                           FileDescriptor::Accept accept = FileDescriptor::Accept::RegularFile);
void WriteKeyValueFile(const std::filesystem::path& path, const KeyValues& values);

}  // namespace platform
