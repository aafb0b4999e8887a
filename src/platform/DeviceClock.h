// The device's date and time. It is the system's clock, unless a test or the playtest driver has
// put a simulated one in its place. Any thread may use it.
#pragma once

#include <chrono>

namespace platform {

class DeviceClock {
public:
    static std::chrono::system_clock::time_point Now();

    // From here on the clock moves only by Advance.
    static void Simulate(std::chrono::system_clock::time_point start);
    // Does nothing to the system's clock.
    static void Advance(double seconds);
    static void UseSystem();
};

}  // namespace platform
