#include "platform/Log.h"

#include <fcntl.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include "platform/DurableFile.h"
#include "platform/FileDescriptor.h"

namespace platform {
namespace {

constexpr std::size_t FILE_BYTES = 1 << 20;
constexpr std::size_t OLDER_FILES = 2;

// Passes lines on to whoever listens; it is there from the start, so that the list of sinks never changes
// while other threads log.
class ListenerSink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    void Set(LogListener next) {
        const std::lock_guard lock(mutex_);
        listener = std::move(next);
    }

protected:
    void sink_it_(const spdlog::details::log_msg& message) override {
        if (!listener) return;
        spdlog::memory_buf_t line;
        formatter_->format(message, line);
        std::string_view text(line.data(), line.size());
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
        listener(text);
    }
    void flush_() override {}

private:
    LogListener listener;
};

std::shared_ptr<ListenerSink>& Listeners() {
    static auto sink = std::make_shared<ListenerSink>();
    return sink;
}

}  // namespace

void ListenToLog(LogListener listener) {
    Listeners()->Set(std::move(listener));
}

void StartLog(const std::filesystem::path& dataFolder) {
    // The sink opens its file by name, at the start and at each turn. The look beforehand makes sure of a
    // regular file there, since anything else would stop the game in the sink's open, or in its first write.
    spdlog::file_event_handlers checks;
    checks.before_open = [](const spdlog::filename_t& name) {
        CreateFolders(std::filesystem::path(name).parent_path());
        const FileDescriptor checked(name, O_WRONLY | O_CREAT | O_APPEND);
    };
    auto file = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(
        dataFolder / "Logs" / "idlewild.log", FILE_BYTES, OLDER_FILES, false, checks);
    file->set_pattern("%Y-%m-%d %H:%M:%S.%e [%l] %v");

    auto terminal = std::make_shared<spdlog::sinks::stderr_sink_mt>();
    terminal->set_pattern("%l: %v");
    terminal->set_level(spdlog::level::warn);

    const auto& listeners = Listeners();
    listeners->set_pattern("[%l] %v");
    listeners->set_level(spdlog::level::info);

    auto logger =
        std::make_shared<spdlog::logger>("idlewild", spdlog::sinks_init_list{file, terminal, listeners});
    logger->set_level(spdlog::level::debug);
    // Debug lines can come at every hit of a fight, too often for a system call each.
    logger->flush_on(spdlog::level::info);
    spdlog::set_default_logger(std::move(logger));
}

}  // namespace platform
