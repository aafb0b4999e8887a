#include "demos/DemoFiles.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "config/GlobalConfig.h"
#include "engine/assets/Assets.h"

namespace game {

namespace fs = std::filesystem;

fs::path DemoFiles::Folder() {
    return fs::path(GlobalConfig::RootPath) / "Demos";
}

fs::path DemoFiles::Path(std::string_view name) {
    std::string relative(name);
    std::ranges::replace(relative, '\\', '/');
    const fs::path path = fs::path(relative).relative_path().lexically_normal();
    if (path.empty() || *path.begin() == "..")
        throw std::runtime_error("\"" + std::string(name) + "\" is no file of the demonstrations");
    return Folder() / path;
}

void DemoFiles::CopySamples() {
    fs::create_directories(Folder());
    fs::copy(engine::Assets::Get().Folder() / "Demos", Folder(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

std::string DemoFiles::Read(std::string_view name) {
    const fs::path path = Path(name);
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    if (!(file && content << file.rdbuf()) && !fs::is_regular_file(path)) {
        throw std::runtime_error("cannot read " + path.string());
    }
    return content.str();
}

void DemoFiles::Write(std::string_view name, std::string_view content) {
    const fs::path path = Path(name);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!(file && file.write(content.data(), static_cast<std::streamsize>(content.size())) && file.flush())) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

void DemoFiles::Attempt(std::string_view step, const std::function<void()>& run) {
    try {
        run();
    } catch (const std::exception& failure) {
        spdlog::error("{}: {}", step, failure.what());
    }
}

}  // namespace game
