// Whole files, written so that a kill, a power cut or a full disk at any moment leaves either the
// old content or the new. Failures are thrown as std::system_error, naming the file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

namespace platform {

// The folder must exist. On return the content is on the disk, readable by the user alone.
void ReplaceFile(const std::filesystem::path& path, std::span<const std::uint8_t> content);
void ReplaceFile(const std::filesystem::path& path, std::string_view content);

// A file longer than maxBytes is an error.
std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path, std::size_t maxBytes);

}  // namespace platform
