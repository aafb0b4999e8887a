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

// Makes the folder and its missing parents, so that they outlast a power cut as the files in them do.
void CreateFolders(const std::filesystem::path& folder);
// Within one file system. It fails rather than replace a file.
void MoveFile(const std::filesystem::path& from, const std::filesystem::path& to);

// A file longer than maxBytes is an error.
std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path, std::size_t maxBytes);

}  // namespace platform
