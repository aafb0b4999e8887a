/*
 * Runs the kill test from the command line, in one of two roles. By default it calls Kill, prints
 * the figures and returns 1 if a fault was found. With --writer or --check it becomes the game
 * process itself, through RunWriter. The option variables are captured by reference: parsing fills
 * them before run reads them, so they must outlive program.Main.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>

#include "killsave/Kills.h"
#include "killsave/Writer.h"

int main(int argc, char** argv) {
    bool writer = false;
    bool check = false;
    int kills = 1000;
    double window = 40;
    const app::Program program{
        .name = "idlewild-killsave",
        .description =
            "Kills a process of the game that keeps saving, again and again, and checks that the "
            "save then holds the state before or after its last save",
        .addOptions =
            [&](CLI::App& parser) {
                parser.add_option("--kills", kills, "How many times")->capture_default_str();
                parser
                    .add_option("--window", window,
                                "The kill falls up to this many milliseconds after a "
                                "process's first save")
                    ->capture_default_str();
                // An empty group hides an option from the help text, though it still parses.
                parser.add_flag("--writer", writer)->group("");
                parser.add_flag("--check", check)->group("");
            },
        .run =
            [&](const app::Options& options) {
                // --check alone only loads and ends, while --writer goes on saving and wins if
                // both are given. Pass a seed as well, as RunWriter dereferences options.seed.
                if (writer || check) return killsave::RunWriter(options, writer);
                const bool keep = options.dataDir.has_value();
                std::string folder = std::filesystem::temp_directory_path() / "idlewild-killsave-XXXXXX";
                // mkdtemp writes the unique name over the X's in place, so this must be a mutable
                // string and not a path.
                if (!keep && !mkdtemp(folder.data())) throw std::runtime_error("cannot make " + folder);
                const killsave::KillFigures figures =
                    killsave::Kill({.folder = keep ? *options.dataDir : std::filesystem::path(folder),
                                    .kills = kills,
                                    .window = window,
                                    .seed = options.seed.value_or(1)});
                fmt::print("kills {}\nduring_save {}\ntook_new {}\nsaves {}\nseconds {:.1f}\n", figures.kills,
                           figures.duringSave, figures.tookNew, figures.saves, figures.seconds);
                // The folder goes even after a fault; to look at a bad save afterwards, run with a
                // data folder of your own.
                if (!keep) std::filesystem::remove_all(folder);
                if (figures.fault.empty()) return 0;
                fmt::print(stderr, "{}\n", figures.fault);
                return 1;
            },
    };
    return program.Main(argc, argv);
}
