#include "killsave/Kills.h"

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <optional>
#include <random>
#include <stdexcept>
#include <thread>
#include <vector>

namespace killsave {

namespace {

namespace fs = std::filesystem;

// A saving process, read line by line.
class Writer {
public:
    Writer(const fs::path& folder, bool saving) {
        std::vector<std::string> arguments{
            "/proc/self/exe", saving ? "--writer" : "--check", "--data-dir", folder.string(), "--seed", "1"};
        std::vector<char*> argv;
        argv.reserve(arguments.size() + 1);
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        std::array<int, 2> ends{};
        if (pipe(ends.data()) != 0) throw std::runtime_error("cannot make a pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, ends[0]);
        const int failed = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        lines = fdopen(ends[0], "r");
        if (failed != 0 || !lines) throw std::runtime_error("cannot start the saving process");
    }
    ~Writer() {
        Kill();
        std::fclose(lines);
    }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    // Empty at the end of the output.
    std::optional<std::string> Line() {
        char* line = nullptr;
        std::size_t size = 0;
        const ssize_t length = getline(&line, &size, lines);
        std::optional<std::string> read;
        if (length > 0) read.emplace(line, line[length - 1] == '\n' ? length - 1 : length);
        std::free(line);
        return read;
    }

    void Kill() {
        if (child == 0) return;
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        child = 0;
    }

    // For one that ends by itself: true when it did so cleanly.
    bool Ended() {
        int status = 0;
        const bool ended = waitpid(child, &status, 0) == child;
        child = 0;
        return ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    pid_t child = 0;
    std::FILE* lines = nullptr;
};

// What a process said about the file at its start: the coins, or empty for no file.
std::optional<int> Loaded(Writer& writer) {
    const std::string line = writer.Line().value_or("fault the process ended before it loaded");
    if (line == "loaded none") return std::nullopt;
    int coins = 0;
    if (std::sscanf(line.c_str(), "loaded %d", &coins) == 1) return coins;
    throw std::runtime_error(line);
}

int Number(const std::string& line, const char* format) {
    int number = 0;
    return std::sscanf(line.c_str(), format, &number) == 1 ? number : -1;
}

// Old and new are the same when no save was under way.
void Check(const std::optional<int>& loaded, const std::optional<int>& old, int fresh) {
    if (!old && !loaded) return;
    if (!loaded) throw std::runtime_error(fmt::format("the save of {} coins is gone", *old));
    if (*loaded != fresh && (!old || *loaded != *old)) {
        throw std::runtime_error(
            fmt::format("the file holds {} coins, but the last save written held {} and the one under way {}",
                        *loaded, old ? *old : -1, fresh));
    }
}

}  // namespace

KillFigures Kill(const KillRun& run) {
    KillFigures figures;
    std::mt19937_64 chance(run.seed);
    std::uniform_real_distribution<double> moment(0, run.window);
    const auto start = std::chrono::steady_clock::now();
    std::optional<int> old;  // the last save known to be written
    int fresh = 0;           // the last one begun
    // Each process checks the kill before it as it loads; a last one checks the last kill.
    const auto check = [&](Writer& writer) {
        const std::optional<int> loaded = Loaded(writer);
        Check(loaded, old, fresh);
        if (old && fresh != *old) figures.tookNew += loaded == fresh;
        old = loaded;
        fresh = loaded.value_or(0);
    };
    try {
        for (figures.kills = 0; figures.kills < run.kills; ++figures.kills) {
            Writer writer(run.folder, true);
            // A folder left by another run is taken as it is.
            if (figures.kills == 0) {
                old = Loaded(writer);
                fresh = old.value_or(0);
            } else {
                check(writer);
            }
            // The first save of each process is awaited, so that every kill falls among saves.
            for (bool ready = false; !ready;) {
                const std::string line = writer.Line().value_or("fault the process ended");
                if (line.starts_with("fault")) throw std::runtime_error(line);
                ready = line.starts_with("written ");
                if (ready) old = fresh = Number(line, "written %d");
            }
            ++figures.saves;
            std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(moment(chance)));
            writer.Kill();
            while (const auto line = writer.Line()) {
                if (line->starts_with("fault")) throw std::runtime_error(*line);
                if (line->starts_with("begin ")) fresh = Number(*line, "begin %d");
                if (line->starts_with("written ")) old = Number(*line, "written %d"), ++figures.saves;
            }
            figures.duringSave += fresh != *old;
        }
        Writer last(run.folder, false);
        check(last);
        if (!last.Ended()) throw std::runtime_error("the last load did not end cleanly");
    } catch (const std::exception& fault) {
        figures.fault = fmt::format("after {} kills: {}", figures.kills, fault.what());
    }
    figures.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return figures;
}

}  // namespace killsave
