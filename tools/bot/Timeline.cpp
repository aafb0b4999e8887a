/*
 * Measures game time from the start and flushes each line at once, so a reader sees it while the
 * run goes on.
 */
#include "bot/Timeline.h"

#include <fmt/core.h>

#include <cmath>

#include "platform/DeviceClock.h"

namespace bot {

double Timeline::Now() const {
    return std::chrono::duration<double>(platform::DeviceClock::Now() - start).count();
}

void Timeline::Mark(const std::string& what) {
    fmt::print(out, "{} at {}\n", what, Clock(Now()));
    std::fflush(out);
    Progress();
}

// Fractions are dropped: 3725.9 gives 1:02:05.
std::string Timeline::Clock(double seconds) {
    const auto whole = static_cast<long long>(std::floor(seconds));
    return fmt::format("{}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

}  // namespace bot
