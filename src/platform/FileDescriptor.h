// An open file or folder, closed when this goes. Failures become exceptions that name the path.
//
// This is the one way the game opens what lies in its data folder. Whatever is there, a named pipe, a
// socket or a device included, the open never waits, and only a regular file (or, asked for with
// O_DIRECTORY, a folder) is taken: a pipe with nobody at its other end would hold the game forever.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace platform {

// Something other than a regular file stands at the path. The callers treat it as they treat a damaged
// file.
class NotARegularFile : public std::system_error {
public:
    NotARegularFile(const std::filesystem::path& path, std::string_view kind);
    const char* what() const noexcept override { return message.c_str(); }

private:
    std::string message;
};

class FileDescriptor {
public:
    // What is taken besides a regular file or the folder asked for. A file that the player names, such as
    // --config, may well be a pipe.
    enum class Accept { RegularFile, AnyFile };

    // The flags are those of open(2). A file that this creates is for the user alone.
    FileDescriptor(std::filesystem::path path, int flags, Accept accept = Accept::RegularFile);
    ~FileDescriptor();
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Number() const { return number; }

    // Throws a std::system_error that reads "cannot <verb> <path>: <reason>".
    [[noreturn]] void Fail(std::string_view verb, int errorNumber) const;

private:
    void RefuseAllButARegularFile(int flags);

    std::filesystem::path path;
    int number;
};

}  // namespace platform
