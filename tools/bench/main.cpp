/*
 * Reads the command line and picks one of four jobs: the long fight by days, the tour of the
 * screens, a single first picture, or the full set of figures. The full set launches this same
 * program again with --first-picture, so ShowFirstPicture is the child's side of the timing that
 * MeasureAll asks of TimeLaunch. Figures go to standard output, one name and value a line.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "app/Application.h"
#include "bench/EveryScreen.h"
#include "bench/FightTimes.h"
#include "bench/Floor.h"
#include "bench/Launch.h"
#include "bench/OfflineTimes.h"
#include "bench/SaveTimes.h"
#include "bench/WalkFrame.h"
#include "engine/desktop/Window.h"

namespace {

constexpr int LAUNCHES = 15;
constexpr int FRAMES = 1000;

// Sorts its own copy, so the caller's order is kept. The list must not be empty; an even count
// gives the upper middle, such as the third of four.
double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// CPU milliseconds a frame.
double MeasureFloor() {
    bench::Floor floor;
    // One frame before the clock starts keeps first-use costs out of the average.
    floor.Frame();
    // std::clock counts processor time, so waiting adds nothing: 0.5 s over 1000 frames comes to
    // 0.5 ms a frame.
    const std::clock_t start = std::clock();
    for (int i = 0; i < FRAMES; ++i) floor.Frame();
    return static_cast<double>(std::clock() - start) * 1000 / CLOCKS_PER_SEC / FRAMES;
}

// Any name but "floor" shows the game. The byte is sent before the window is torn down, so the
// parent's figure leaves the teardown out.
void ShowFirstPicture(const std::string& which, const app::Options& options) {
    if (which == "floor") {
        bench::Floor floor;
        floor.Frame();
        return bench::AnnouncePicture();
    }
    app::Application application(options);
    const auto window = app::Application::OpenWindow();
    application.Step(0, *window);
    bench::AnnouncePicture();
}

void MeasureAll() {
    // The budgets are those of the software renderer, with or without a display.
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    // Unlike the two settings above, this one yields to a value that the caller has set.
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 0);
    std::string folder = std::filesystem::temp_directory_path() / "idlewild-bench-XXXXXX";
    // mkdtemp replaces the X's in place, so `folder` then names the new directory.
    if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make " + folder);

    fmt::print("floor {:.3f}\n", MeasureFloor());
    std::vector<double> floor;
    std::vector<double> game;
    // Taking turns spreads a drift in the machine's load over both medians. The children inherit
    // the SDL settings made above.
    for (int i = 0; i < LAUNCHES; ++i) {
        floor.push_back(bench::TimeLaunch({"--first-picture", "floor"}));
        game.push_back(bench::TimeLaunch({"--first-picture", "game", "--data-dir", folder}));
    }
    fmt::print("floor_first_frame {:.1f}\nfirst_frame {:.1f}\n", Median(floor), Median(game));
    fmt::print("walk_frame {:.3f}\n", bench::TimeWalkFrame({.dataDir = folder, .seed = 1}, folder));
    const bench::SaveTimes times = bench::TimeSaves({.dataDir = folder, .seed = 1});
    fmt::print("save_ms {:.2f}\nload_ms {:.2f}\n", Median(times.save), Median(times.load));
    const bench::OfflineTimes offline = bench::TimeOffline({.dataDir = folder, .seed = 1});
    fmt::print("offline_30d_ms {:.1f}\n", Median(offline.settle));
    const bench::FightTimes fight =
        bench::TimeFight({.dataDir = std::filesystem::path(folder) / "fight", .seed = 1});
    fmt::print("peak_rss_mb {:.1f}\n", bench::PeakMegabytes(std::filesystem::path(folder) / "screens"));
    fmt::print("fight_frame {:.3f}\nbag_frame {:.3f}\nsim_speed {:.0f}\nday_growth_mb {:.2f}\n", fight.frame,
               fight.bagFrame, fight.simSpeed, fight.dayGrowth);
    std::filesystem::remove_all(folder);
}

// Day 1 is the yardstick: a later day slower or a heap bigger than noise explains is a fault.
int MeasureFightDays(int days, app::Options options) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    std::string folder = std::filesystem::temp_directory_path() / "idlewild-bench-XXXXXX";
    if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make " + folder);
    // A folder or seed given on the command line wins; the temporary folder is removed at the end
    // either way.
    if (!options.dataDir) options.dataDir = folder;
    if (!options.seed) options.seed = 1;
    bench::TimeFightDays(options, days, [](int day, bench::FightDay figures) {
        fmt::print("fight_day_{}_sim_speed {:.0f}\nfight_day_{}_heap_mb {:.2f}\n", day, figures.simSpeed, day,
                   figures.heap);
        // Shows each day's figures as they come, even when the output is a pipe.
        std::fflush(stdout);
    });
    std::filesystem::remove_all(folder);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string firstPicture;
    bool everyScreen = false;
    int fightDays = 0;
    // The callbacks hold references to the three locals above, which therefore have to outlive
    // Main.
    const app::Program program{
        .name = "idlewild-bench",
        .description =
            "Prints the figures of Idlewild's budgets as \"name value\"; times are in milliseconds",
        .addOptions =
            [&](CLI::App& parser) {
                // An empty group keeps an option out of the help text.
                parser.add_option("--first-picture", firstPicture)->group("");
                parser.add_flag("--every-screen", everyScreen)->group("");
                // The long fight alone, for as many game days as given: its speed and heap after each.
                parser.add_option("--fight-days", fightDays)->group("");
            },
        .run =
            [&](const app::Options& options) {
                // The order settles a mix of options: days first, then the screens, then the first
                // picture.
                if (fightDays > 0) return MeasureFightDays(fightDays, options);
                if (everyScreen) {
                    bench::OpenEveryScreen(options);
                } else {
                    firstPicture.empty() ? MeasureAll() : ShowFirstPicture(firstPicture, options);
                }
                return 0;
            },
    };
    return program.Main(argc, argv);
}
