// Keeps a real-time loop at its frame rate by sleeping.
#pragma once

#include <chrono>

namespace engine {

class FramePacer {
public:
    // Waits for the next frame and returns how long the last one took, in seconds. A stall counts as a
    // short frame, so that the game does not leap.
    double Wait(int framesPerSecond);

    // Seconds since the machine started, including the time it slept.
    static double Uptime();

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point last = Clock::now();
    Clock::time_point due = last;
};

}  // namespace engine
