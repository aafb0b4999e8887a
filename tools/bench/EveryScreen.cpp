#include "bench/EveryScreen.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "playtest/Driver.h"
#include "playtest/NewCharacter.h"
#include "playtest/Script.h"

namespace bench {

namespace {

// A new character skips the tutorial, opens each tab and each page of the feature menu, the mini map, fights
// at spawn point 1, looks at the idle page during the fight, and leaves it.
constexpr std::string_view ROUND = R"(tap "状态"
wait 1
tap "背包"
wait 1
tap "宠物"
wait 1
tap "技能"
wait 1
tap "功能"
tap "首领挑战"
wait 1
tap "功能"
tap "强化"
wait 1
tap "功能"
tap "战斗助手"
wait 1
tap "功能"
tap "商店"
wait 1
tap "功能"
tap "领取元宝"
wait 1
tap "功能"
tap "功能"
tap MiniMapUI.MiniMapBtn
wait 1
tap MiniMapUI.closeBtn
walk 1
tap "挑战"
wait 5
tap "功能"
tap "离线挂机"
wait 1
tap "功能"
tap "功能"
tap "撤离"
wait 1
)";

constexpr std::time_t START = 1'800'000'000;

}  // namespace

void OpenEveryScreen(const app::Options& options) {
    // Drawn in a window, as a player sees it, so that every picture is rasterised.
    playtest::Driver driver(options, std::chrono::system_clock::from_time_t(START), true);
    std::istringstream lines{std::string(playtest::NEW_CHARACTER) + std::string(ROUND)};
    std::ostringstream printed;
    playtest::Script(driver, printed).Run(lines, "every screen");
}

double PeakMegabytes(const std::filesystem::path& folder) {
    std::vector<std::string> arguments{"/proc/self/exe", "--every-screen", "--data-dir",
                                       folder.string(),  "--seed",         "1"};
    std::vector<char*> argv(arguments.size() + 1);
    for (std::size_t i = 0; i < arguments.size(); ++i) argv[i] = arguments[i].data();
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        throw std::runtime_error("cannot start the round of every screen");
    }
    int status = 0;
    struct rusage usage {};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error("the round of every screen failed");
    }
    return static_cast<double>(usage.ru_maxrss) / 1024;  // kilobytes
}

}  // namespace bench
