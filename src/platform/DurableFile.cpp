#include "platform/DurableFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <mutex>
#include <system_error>

#include "platform/FileDescriptor.h"

namespace platform {
namespace {

// A file's temporary always has the same name, so that kills cannot pile them up. The price is that
// threads have to take turns.
std::mutex replacing;

void WriteNewFile(const std::filesystem::path& path, std::span<const std::uint8_t> content) {
    const FileDescriptor file(path, O_WRONLY | O_CREAT | O_EXCL);
    while (!content.empty()) {
        const auto written = write(file.Number(), content.data(), content.size());
        if (written < 0 && errno != EINTR) file.Fail("write", errno);
        if (written > 0) content = content.subspan(written);
    }
    if (fsync(file.Number()) != 0) file.Fail("sync", errno);
}

FileDescriptor FolderOf(const std::filesystem::path& path) {
    return {path.has_parent_path() ? path.parent_path() : ".", O_RDONLY | O_DIRECTORY};
}

// EINVAL comes from file systems that have no way to sync a folder.
void SyncFolder(const FileDescriptor& folder) {
    if (fsync(folder.Number()) != 0 && errno != EINVAL) folder.Fail("sync", errno);
}

}  // namespace

void ReplaceFile(const std::filesystem::path& path, std::span<const std::uint8_t> content) {
    const std::lock_guard lock(replacing);
    const FileDescriptor folder = FolderOf(path);
    const std::filesystem::path temporary = path.string() + ".tmp";
    unlink(temporary.c_str());
    try {
        WriteNewFile(temporary, content);
        std::filesystem::rename(temporary, path);
    } catch (const std::system_error&) {
        unlink(temporary.c_str());
        throw;
    }
    SyncFolder(folder);
}

void ReplaceFile(const std::filesystem::path& path, std::string_view content) {
    ReplaceFile(path, std::span(reinterpret_cast<const std::uint8_t*>(content.data()), content.size()));
}

void CreateFolders(const std::filesystem::path& folder) {
    if (folder.empty() || std::filesystem::is_directory(folder)) return;
    CreateFolders(folder.parent_path());
    if (std::filesystem::create_directory(folder)) SyncFolder(FolderOf(folder));
}

void MoveFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    const std::lock_guard lock(replacing);
    if (std::filesystem::exists(std::filesystem::symlink_status(to))) {
        throw std::system_error(EEXIST, std::generic_category(), "cannot move a file to " + to.string());
    }
    std::filesystem::rename(from, to);
    SyncFolder(FolderOf(to));
    SyncFolder(FolderOf(from));
}

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path, std::size_t maxBytes) {
    const FileDescriptor file(path, O_RDONLY);
    std::vector<std::uint8_t> content;
    std::array<std::uint8_t, 32768> chunk;
    while (const auto count = read(file.Number(), chunk.data(), chunk.size())) {
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) file.Fail("read", errno);
        if (content.size() + count > maxBytes) file.Fail("read", EFBIG);
        content.insert(content.end(), chunk.begin(), chunk.begin() + count);
    }
    return content;
}

}  // namespace platform
