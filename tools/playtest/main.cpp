/*
 * Command line entry of the playtest: reads the options, builds a driver, runs the script on it
 * and turns the outcome into an exit code. What the script prints goes to standard output, while a
 * failed line and the path of its screenshot go to standard error.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <iostream>

#include "playtest/Driver.h"
#include "playtest/Script.h"

namespace {

using Clock = std::chrono::system_clock;

struct Playtest {
    std::string script;
    // Empty means the current time; 0 is a valid start of its own.
    std::optional<std::int64_t> now;
    bool inWindow = false;

    void AddOptions(CLI::App& parser) {
        // The clock counts nanoseconds in 64 bits, which last until the year 2262.
        constexpr std::int64_t LATEST = 9'000'000'000;
        parser.add_option("--now", now, "Where the device clock starts")
            ->type_name("UNIX_SECONDS")
            ->check(CLI::Range(std::int64_t{0}, LATEST).description(""));
        parser.add_flag("--window", inWindow, "Draw every frame, at normal speed");
        parser.add_option("script", script, "The script, or - for standard input")->required();
    }

    int Run(const app::Options& options) const {
        // Stands outside the try block so that the game is still there for the screenshot when a
        // line fails.
        playtest::Driver driver(options, now ? Clock::from_time_t(*now) : Clock::now(), inWindow);
        playtest::Script runner(driver, std::cout);
        try {
            script == "-" ? runner.Run(std::cin, "standard input") : runner.Run(script);
        } catch (const playtest::GameHasQuit&) {
            // A script whose game quits has succeeded, even if lines are left.
            return EXIT_SUCCESS;
        } catch (const playtest::LineFailure& failure) {
            const auto picture = driver.DataFolder() / "playtest-failure.png";
            // Printed before the shot is taken, so the reason is out even if the shot fails.
            fmt::print(stderr, "{}\n", failure.what());
            playtest::Driver::Shot(picture);
            fmt::print(stderr, "screenshot: {}\n", picture.string());
            return EXIT_FAILURE;
        }
        return EXIT_SUCCESS;
    }
};

}  // namespace

int main(int argc, char** argv) {
    // Both callbacks refer to this one object: the parser fills it and Run reads it, so it has to
    // outlive the call to Main.
    Playtest playtest;
    const app::Program program{
        .name = "idlewild-playtest",
        .description = "Plays Idlewild from a script",
        .addOptions = [&](CLI::App& parser) { playtest.AddOptions(parser); },
        .run = [&](const app::Options& options) { return playtest.Run(options); },
    };
    return program.Main(argc, argv);
}
