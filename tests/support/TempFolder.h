// An empty folder for one test, removed with all it holds when the test ends.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace test {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

    // Makes the folders on the way, and never writes through a link. Returns the file's full path.
    std::filesystem::path Write(const std::filesystem::path& name, std::string_view content) const;
    std::string Read(const std::filesystem::path& name) const;

private:
    std::filesystem::path path;
};

}  // namespace test
