// The bot's record of how far it has come and when: level-ups, bosses, the gate and the last boss, each
// at the game time since the character was made. It prints every entry as it happens, so that a long run
// can be watched, and knows how long it has been since the last step forward.
#pragma once

#include <chrono>
#include <cstdio>
#include <string>

namespace bot {

class Timeline {
public:
    // Game time is the device clock, which the driver moves with every frame it steps.
    Timeline(std::FILE* out, std::chrono::system_clock::time_point start) : out(out), start(start) {}

    // Seconds of game time since the start.
    double Now() const;

    // Prints "what at h:mm:ss" and counts it as progress.
    void Mark(const std::string& what);
    // Progress that is not worth a line of its own.
    void Progress() { lastProgress = Now(); }
    double SinceProgress() const { return Now() - lastProgress; }

    static std::string Clock(double seconds);

private:
    std::FILE* out;
    std::chrono::system_clock::time_point start;
    double lastProgress = 0;
};

}  // namespace bot
