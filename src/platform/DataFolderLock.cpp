/*
 * Takes a non-blocking exclusive flock on a file in the data folder, and holds it for as long as
 * the member descriptor stays open.
 */
#include "platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace platform {
namespace {

FileDescriptor OpenLockFile(const std::filesystem::path& dataFolder) {
    std::error_code error;
    std::filesystem::create_directories(dataFolder, error);
    if (error) throw std::system_error(error, "cannot make the data folder " + dataFolder.string());
    return {dataFolder / ".lock", O_RDWR | O_CREAT};
}

}  // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& dataFolder) : file(OpenLockFile(dataFolder)) {
    // The lock belongs to the open file, not to its name, so a ".lock" left by an earlier run
    // blocks nobody.
    if (flock(file.Number(), LOCK_EX | LOCK_NB) == 0) return;
    if (errno != EWOULDBLOCK) file.Fail("lock", errno);
    throw std::runtime_error("another copy of the game is already running on " + dataFolder.string());
}

}  // namespace platform
