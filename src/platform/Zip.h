// Reads a ZIP archive in memory. Nothing is unpacked to the disk, so a name in it is only ever a key.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace platform {

// The content of each file, by its name.
using ZipFiles = std::map<std::string, std::string>;

// Throws std::runtime_error for a damaged archive, and for one that unpacks to more than maxBytes.
ZipFiles ReadZip(std::string_view archive, std::size_t maxBytes);

}  // namespace platform
