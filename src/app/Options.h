// What the command line says, and the frame that each of the programs puts around its work.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace app {

struct Options {
    // The user's own data folder when not given.
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> config;
    // A fresh one when not given.
    std::optional<std::uint64_t> seed;
    bool dev = false;
    bool demos = false;
};

struct Program {
    std::string name;
    std::string description;
    // Adds the options that it has beyond the game's. May be empty.
    std::function<void(CLI::App&)> addOptions;
    // Returns the exit code.
    std::function<int(const Options&)> run;
    // Shows a refusal to a player who started the program from a desktop, where no terminal shows
    // standard error. May be empty.
    std::function<void(const std::string& refusal)> showRefusal;

    // A bad option or a failure of `run` gives one line on standard error and a code other than 0; when
    // standard error is no terminal, the line goes to `showRefusal` as well.
    int Main(int argc, const char* const* argv) const;

private:
    void Refuse(const std::string& refusal) const;
};

}  // namespace app
