// Whole files, written so that a kill, a power cut or a full disk at any moment leaves either the
// old content or the new. Failures are thrown as std::system_error, naming the file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/FileDescriptor.h"

namespace platform {

// The file has its new content or place, but its folder could not be synced after the rename, so a power
// cut may still bring back what was there before.
class FolderNotSynced : public std::system_error {
public:
    using std::system_error::system_error;
};

// The folder must exist. On return the content is on the disk, readable by the user alone. Throws
// FolderNotSynced when only the last step failed.
void ReplaceFile(const std::filesystem::path& path, std::span<const std::uint8_t> content);
void ReplaceFile(const std::filesystem::path& path, std::string_view content);

// Makes the folder and its missing parents, so that they outlast a power cut as the files in them do.
void CreateFolders(const std::filesystem::path& folder);
// Within one file system. It fails rather than replace a file, and throws FolderNotSynced as ReplaceFile
// does.
void MoveFile(const std::filesystem::path& from, const std::filesystem::path& to);
// Moves the file into the folder, made when missing, under a name that nothing there has: its own with
// the device clock's local time and a number, as in "PlayerData-20261230-093000-1.save". Returns where
// it went.
std::filesystem::path SetAside(const std::filesystem::path& file, const std::filesystem::path& folder);

// A file longer than maxBytes is an error, and so is anything but a regular file unless accepted.
std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path, std::size_t maxBytes,
                                   FileDescriptor::Accept accept = FileDescriptor::Accept::RegularFile);

}  // namespace platform
