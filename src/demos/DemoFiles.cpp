/*
 * Maps the names used by demonstrations to paths under one folder, and reads and writes there.
 * Read and Write resolve the name through Path first, so a refused name throws before a file is
 * opened. Attempt is the place where such exceptions end, as a log line.
 */
#include "demos/DemoFiles.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <stdexcept>

#include "config/GlobalConfig.h"
#include "engine/assets/Assets.h"
#include "platform/DurableFile.h"

namespace game {

namespace fs = std::filesystem;

namespace {
constexpr std::size_t MAX_FILE_BYTES = 16 << 20;
}  // namespace

fs::path DemoFiles::Folder() {
    return fs::path(GlobalConfig::RootPath) / "Demos";
}

fs::path DemoFiles::Path(std::string_view name) {
    std::string relative(name);
    std::ranges::replace(relative, '\\', '/');
    // Without its leading slash the name can't replace the folder when the two are joined.
    // Normalizing moves any climb to the front, so testing the first part is enough: "a/../../b"
    // becomes "../b" and is refused, while "/a/../b.txt" becomes "b.txt".
    const fs::path path = fs::path(relative).relative_path().lexically_normal();
    if (path.empty() || *path.begin() == "..")
        throw std::runtime_error("\"" + std::string(name) + "\" is no file of the demonstrations");
    return Folder() / path;
}

void DemoFiles::CopySamples() {
    // The copy makes the last folder at most, not its missing parents.
    fs::create_directories(Folder());
    // Files without a sample of the same name, such as an earlier save, stay.
    fs::copy(engine::Assets::Get().Folder() / "Demos", Folder(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

std::string DemoFiles::Read(std::string_view name) {
    const auto bytes = platform::ReadFile(Path(name), MAX_FILE_BYTES);
    return {bytes.begin(), bytes.end()};
}

void DemoFiles::Write(std::string_view name, std::string_view content) {
    platform::ReplaceFile(Path(name), content);
}

void DemoFiles::Attempt(std::string_view step, const std::function<void()>& run) {
    try {
        run();
    } catch (const std::exception& failure) {
        spdlog::error("{}: {}", step, failure.what());
    }
}

}  // namespace game
