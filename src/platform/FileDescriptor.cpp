#include "platform/FileDescriptor.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace platform {

FileDescriptor::FileDescriptor(std::filesystem::path path, int flags)
    : path(std::move(path)), number(open(this->path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
    if (number < 0) Fail("open", errno);
}

FileDescriptor::~FileDescriptor() {
    close(number);
}

void FileDescriptor::Fail(std::string_view verb, int errorNumber) const {
    throw std::system_error(errorNumber, std::generic_category(),
                            fmt::format("cannot {} {}", verb, path.string()));
}

}  // namespace platform
