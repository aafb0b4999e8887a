#include "support/TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace test {

namespace {

// Removes a link. One to a folder gives way to a real folder with links to the same things.
void Unlink(const std::filesystem::path& link) {
    if (!std::filesystem::is_symlink(link)) return;
    const auto target = std::filesystem::canonical(link);
    std::filesystem::remove(link);
    if (!std::filesystem::is_directory(target)) return;
    std::filesystem::create_directory(link);
    for (const auto& entry : std::filesystem::directory_iterator(target)) {
        std::filesystem::create_symlink(entry.path(), link / entry.path().filename());
    }
}

}  // namespace

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "idlewild-test-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

std::filesystem::path TempFolder::Write(const std::filesystem::path& name, std::string_view content) const {
    auto file = path;
    for (const auto& step : name) Unlink(file /= step);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

std::string TempFolder::Read(const std::filesystem::path& name) const {
    std::ostringstream content;
    content << std::ifstream(path / name, std::ios::binary).rdbuf();
    return content.str();
}

}  // namespace test
