/*
 * Runs the bot once from the command line and turns the outcome into an exit code. The program
 * object parses the options into a BotRun, then calls its Run, which settles the data folder
 * before it builds the driver, the timeline and the player. Success comes only from a Play that
 * returns true; a quit, a failure and an unmet goal all end as EXIT_FAILURE.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "bot/Bot.h"
#include "playtest/Driver.h"

namespace {

using Clock = std::chrono::system_clock;

constexpr double HOUR = 3600;

struct BotRun {
    std::string goal = "gate";
    double limitHours = 10;
    double stallHours = 3;
    // A fixed default, so that runs begin at the same device time whatever the host's clock says.
    std::int64_t now = 1'800'000'000;
    bool verbose = false;

    void AddOptions(CLI::App& parser) {
        parser
            .add_option("--goal", goal, "How far to play: the gate, or the end (level 60 and the last boss)")
            ->check(CLI::IsMember({"gate", "end"}));
        parser.add_option("--limit", limitHours, "Hours of game time allowed for the goal");
        parser.add_option("--stall", stallHours, "Hours of game time allowed without a step forward");
        parser.add_flag("--verbose", verbose, "Tell how each fight ended, on standard error");
        parser.add_option("--now", now, "Where the device clock starts")->type_name("UNIX_SECONDS");
    }

    // The options are taken by value because the data folder may be filled in here.
    int Run(app::Options options) const {
        // A new character needs a data folder of its own. One in memory spares the disk the syncs of the
        // autosave, which would take longer than the play.
        std::optional<std::filesystem::path> temporary;
        if (!options.dataDir) {
            const std::filesystem::path memory = "/dev/shm";
            // Being there is not enough: the folder must also be writable, or the system's
            // temporary folder is used.
            const bool inMemory = std::filesystem::is_directory(memory) && access(memory.c_str(), W_OK) == 0;
            std::string folder =
                (inMemory ? memory : std::filesystem::temp_directory_path()) / "idlewild-bot-XXXXXX";
            // mkdtemp writes the chosen name over the six X in place, so folder holds the real
            // path afterwards.
            if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make " + folder);
            // Only a folder made here is remembered for removal; one named by the caller is kept
            // even after success.
            options.dataDir = temporary = folder;
        } else if (std::filesystem::exists(*options.dataDir) &&
                   !std::filesystem::is_empty(*options.dataDir)) {
            throw std::runtime_error(options.dataDir->string() + " is not empty");
        }
        const auto start = Clock::from_time_t(now);
        // Driver and timeline get the same start, so the entries count from zero.
        playtest::Driver driver(options, start, false);
        bot::Timeline timeline(stdout, start);
        // The limits go over in seconds: 10 hours become 36000.
        bot::Bot player(driver, timeline,
                        {.toTheEnd = goal == "end",
                         .limit = limitHours * HOUR,
                         .stall = stallHours * HOUR,
                         .verbose = verbose});
        // The driver lives outside the try block, so it still exists when a handler takes the
        // screenshot.
        try {
            if (!player.Play()) return EXIT_FAILURE;
            // A failed run leaves its folder to be looked at.
            if (temporary) std::filesystem::remove_all(*temporary);
            return EXIT_SUCCESS;
        } catch (const playtest::GameHasQuit&) {
            fmt::print("the game quit at {}\n", bot::Timeline::Clock(timeline.Now()));
            return EXIT_FAILURE;
        } catch (const std::runtime_error& failure) {
            // The picture goes into the data folder, which stays because removal happens only
            // after success.
            const auto picture = *options.dataDir / "bot-failure.png";
            playtest::Driver::Shot(picture);
            fmt::print(stderr, "{}\nscreenshot: {}\n", failure.what(), picture.string());
            return EXIT_FAILURE;
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    BotRun run;
    // The lambdas hold run by reference, so it must outlive the call to Main.
    const app::Program program{
        .name = "idlewild-bot",
        .description =
            "Plays Idlewild from a new character with a player's hands, and says when it got where",
        .addOptions = [&](CLI::App& parser) { run.AddOptions(parser); },
        .run = [&](const app::Options& options) { return run.Run(options); },
    };
    return program.Main(argc, argv);
}
