// An open file or folder, closed when this goes. Failures become exceptions that name the path.
#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

class FileDescriptor {
public:
    // The flags are those of open(2). A file that this creates is for the user alone.
    FileDescriptor(std::filesystem::path path, int flags);
    ~FileDescriptor();
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Number() const { return number; }

    // Throws a std::system_error that reads "cannot <verb> <path>: <reason>".
    [[noreturn]] void Fail(std::string_view verb, int errorNumber) const;

private:
    std::filesystem::path path;
    int number;
};

}  // namespace platform
