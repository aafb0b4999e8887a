/*
 * Sleeps until each frame's due time on a steady clock and reports the real time between wake-ups,
 * capped at a third of a second.
 */
#include "engine/desktop/FramePacer.h"

#include <algorithm>
#include <ctime>
#include <thread>
#include <utility>

namespace engine {

double FramePacer::Wait(int framesPerSecond) {
    constexpr double LONGEST_FRAME = 1.0 / 3;
    // A loop that fell behind goes on from now instead of rushing frames to catch up.
    due =
        std::max(due + Clock::duration(std::chrono::seconds(1)) / std::max(framesPerSecond, 1), Clock::now());
    std::this_thread::sleep_until(due);
    const auto before = std::exchange(last, Clock::now());
    return std::min(std::chrono::duration<double>(last - before).count(), LONGEST_FRAME);
}

double FramePacer::Uptime() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

}  // namespace engine
