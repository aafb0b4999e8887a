/*
 * Opens a path and decides from the open descriptor, not from the name, whether to keep it. By
 * default the open is non-blocking, the kind is checked, and blocking mode is then restored. With
 * AnyFile both the non-blocking open and the check are left out.
 */
#include "platform/FileDescriptor.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace platform {
namespace {

std::string_view KindOf(mode_t mode) {
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISDIR(mode)) return "a folder";
    return "no regular file";
}

}  // namespace

NotARegularFile::NotARegularFile(const std::filesystem::path& path, std::string_view kind)
    : std::system_error(EINVAL, std::generic_category()),
      message(fmt::format("cannot open {}: it is {}, not a regular file", path.string(), kind)) {}

// O_CLOEXEC keeps the descriptor out of programs started by this process. The permission bits
// matter only when the flags include O_CREAT.
FileDescriptor::FileDescriptor(std::filesystem::path path, int flags, Accept accept)
    : path(std::move(path)),
      number(open(this->path.c_str(), flags | O_CLOEXEC | (accept == Accept::AnyFile ? 0 : O_NONBLOCK),
                  S_IRUSR | S_IWUSR)) {
    // A pipe opened for writing without a reader fails at once rather than wait for one.
    struct stat status {};
    // A socket gives ENXIO as well. There is no descriptor to examine in this case, so the kind
    // has to come from the path.
    if (number < 0 && errno == ENXIO && accept == Accept::RegularFile &&
        stat(this->path.c_str(), &status) == 0) {
        throw NotARegularFile(this->path, KindOf(status.st_mode));
    }
    if (number < 0) Fail("open", errno);
    if (accept == Accept::RegularFile) RefuseAllButARegularFile(flags);
}

FileDescriptor::~FileDescriptor() {
    close(number);
}

// The error number is passed in, so a caller can save errno before a clean-up call changes it.
void FileDescriptor::Fail(std::string_view verb, int errorNumber) const {
    throw std::system_error(errorNumber, std::generic_category(),
                            fmt::format("cannot {} {}", verb, path.string()));
}

// O_DIRECTORY has made sure of a folder already. Reads and writes of a regular file wait as usual.
void FileDescriptor::RefuseAllButARegularFile(int flags) {
    struct stat status {};
    const int status_flags = fcntl(number, F_GETFL);
    if (fstat(number, &status) != 0 || status_flags < 0 ||
        fcntl(number, F_SETFL, status_flags & ~O_NONBLOCK) != 0) {
        const int error = errno;
        // This runs inside the constructor, and a constructor that throws gets no destructor call,
        // so the descriptor must be closed by hand. The error is saved first because close may
        // overwrite errno.
        close(number);
        Fail("open", error);
    }
    if ((flags & O_DIRECTORY) == 0 && !S_ISREG(status.st_mode)) {
        close(number);
        throw NotARegularFile(path, KindOf(status.st_mode));
    }
}

}  // namespace platform
