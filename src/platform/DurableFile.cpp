/*
 * Replaces, moves and reads whole files. New content goes to a temporary beside the target, is
 * synced, and takes the target's name by a rename, after which the folder is synced too. Replacing
 * and moving share one mutex, while reading takes none. Errors before the rename leave the old
 * file in place; a failed folder sync after it has its own exception type, so that callers can
 * tell the two apart.
 */
#include "platform/DurableFile.h"

#include <fcntl.h>
#include <fmt/chrono.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <mutex>
#include <system_error>

#include "platform/DeviceClock.h"
#include "platform/FileDescriptor.h"

namespace platform {
namespace {

// A file's temporary always has the same name, so that kills cannot pile them up. The price is that
// threads have to take turns.
std::mutex replacing;

// O_EXCL makes the open fail if anything, even a symbolic link, already has the name, so the
// content never lands in some other file.
void WriteNewFile(const std::filesystem::path& path, std::span<const std::uint8_t> content) {
    const FileDescriptor file(path, O_WRONLY | O_CREAT | O_EXCL);
    while (!content.empty()) {
        const auto written = write(file.Number(), content.data(), content.size());
        if (written < 0 && errno != EINTR) file.Fail("write", errno);
        // A write that takes nothing would take nothing the next time too.
        if (written == 0) file.Fail("write", EIO);
        // A write may take only part, and the loop then goes on with the rest. An interrupted one
        // returned -1, leaves the content as it was and is tried again.
        if (written > 0) content = content.subspan(written);
    }
    // This has to come before the caller's rename. Otherwise the new name could reach the disk
    // ahead of the content, and a power cut would leave a broken file.
    if (fsync(file.Number()) != 0) file.Fail("sync", errno);
}

// A bare name such as "a.save" has no parent path, so its folder is the current one, ".".
FileDescriptor FolderOf(const std::filesystem::path& path) {
    return {path.has_parent_path() ? path.parent_path() : ".", O_RDONLY | O_DIRECTORY};
}

// EINVAL comes from file systems that have no way to sync a folder.
bool FolderSynced(const FileDescriptor& folder) {
    return fsync(folder.Number()) == 0 || errno == EINVAL;
}

void SyncFolder(const FileDescriptor& folder) {
    if (!FolderSynced(folder)) folder.Fail("sync", errno);
}

// After a rename, which has happened whatever the sync brings.
void SyncFolderOf(const std::filesystem::path& path, const FileDescriptor& folder) {
    if (FolderSynced(folder)) return;
    throw FolderNotSynced(errno, std::generic_category(),
                          fmt::format("{} is in place, but its folder was not synced", path.string()));
}

}  // namespace

void ReplaceFile(const std::filesystem::path& path, std::span<const std::uint8_t> content) {
    const std::lock_guard lock(replacing);
    // Opened before anything changes, so a folder that cannot be opened fails the call with the
    // old file untouched.
    const FileDescriptor folder = FolderOf(path);
    const std::filesystem::path temporary = path.string() + ".tmp";
    // Clears what a killed run left behind, which O_EXCL would otherwise trip over. Usually there
    // is nothing to remove, so the result is ignored.
    unlink(temporary.c_str());
    try {
        WriteNewFile(temporary, content);
        std::filesystem::rename(temporary, path);
    } catch (const std::system_error&) {
        unlink(temporary.c_str());
        throw;
    }
    // Outside the try block, because the temporary has become the real file by now and there is
    // nothing to clean up.
    SyncFolderOf(path, folder);
}

void ReplaceFile(const std::filesystem::path& path, std::string_view content) {
    ReplaceFile(path, std::span(reinterpret_cast<const std::uint8_t*>(content.data()), content.size()));
}

// Works from the top down through recursion. For "a/b/c" where only "a" exists, it makes "b" and
// syncs "a", then makes "c" and syncs "a/b". The empty parent of a relative path ends the
// recursion.
void CreateFolders(const std::filesystem::path& folder) {
    if (folder.empty() || std::filesystem::is_directory(folder)) return;
    CreateFolders(folder.parent_path());
    if (std::filesystem::create_directory(folder)) SyncFolder(FolderOf(folder));
}

void MoveFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    const std::lock_guard lock(replacing);
    // A rename would silently replace the target, so this check and the rename share the lock.
    // symlink_status does not follow links, so a link that leads nowhere counts as taken too.
    if (std::filesystem::exists(std::filesystem::symlink_status(to))) {
        throw std::system_error(EEXIST, std::generic_category(), "cannot move a file to " + to.string());
    }
    std::filesystem::rename(from, to);
    SyncFolderOf(to, FolderOf(to));
    SyncFolderOf(to, FolderOf(from));
}

std::filesystem::path SetAside(const std::filesystem::path& file, const std::filesystem::path& folder) {
    const std::tm now = fmt::localtime(std::chrono::system_clock::to_time_t(DeviceClock::Now()));
    CreateFolders(folder);
    std::filesystem::path kept;
    // An empty path forces the first round, so numbering starts at 1. If "-1" is taken, "-2" is
    // tried. The lock is not held here, since MoveFile takes it itself and checks the name again.
    for (int number = 1; kept.empty() || std::filesystem::exists(std::filesystem::symlink_status(kept));
         ++number) {
        kept = folder / fmt::format("{}-{:%Y%m%d-%H%M%S}-{}{}", file.stem().string(), now, number,
                                    file.extension().string());
    }
    try {
        MoveFile(file, kept);
    } catch (const FolderNotSynced& failure) {
        // The file already has its new place, so the caller still gets the path and the failed
        // sync is only logged.
        spdlog::error("{}", failure.what());
    }
    return kept;
}

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path, std::size_t maxBytes,
                                   FileDescriptor::Accept accept) {
    const FileDescriptor file(path, O_RDONLY, accept);
    std::vector<std::uint8_t> content;
    std::array<std::uint8_t, 32768> chunk;
    while (const auto count = read(file.Number(), chunk.data(), chunk.size())) {
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) file.Fail("read", errno);
        // Checked before the chunk is added, so the content never outgrows the limit. With a limit
        // of 100 and 60 bytes held, 40 more pass and 41 fail.
        if (content.size() + count > maxBytes) file.Fail("read", EFBIG);
        content.insert(content.end(), chunk.begin(), chunk.begin() + count);
    }
    return content;
}

}  // namespace platform
