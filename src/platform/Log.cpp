#include "platform/Log.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace platform {
namespace {

constexpr std::size_t FILE_BYTES = 1 << 20;
constexpr std::size_t OLDER_FILES = 2;

}  // namespace

void StartLog(const std::filesystem::path& dataFolder) {
    auto file = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(dataFolder / "Logs" / "idlewild.log",
                                                                       FILE_BYTES, OLDER_FILES);
    file->set_pattern("%Y-%m-%d %H:%M:%S.%e [%l] %v");

    auto terminal = std::make_shared<spdlog::sinks::stderr_sink_mt>();
    terminal->set_pattern("%l: %v");
    terminal->set_level(spdlog::level::warn);

    auto logger = std::make_shared<spdlog::logger>("idlewild", spdlog::sinks_init_list{file, terminal});
    logger->set_level(spdlog::level::debug);
    // Debug lines can come at every hit of a fight, too often for a system call each.
    logger->flush_on(spdlog::level::info);
    spdlog::set_default_logger(std::move(logger));
}

}  // namespace platform
