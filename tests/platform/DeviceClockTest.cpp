/*
 * Runs 5,184,000 simulated frames and allows no drift: a frame is 16,666,666.67 ns, so dropping
 * the fraction each time would lose about 3.5 ms a day.
 */
#include <gtest/gtest.h>

#include "platform/DeviceClock.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

TEST(DeviceClock, ADayOfFramesIsExactlyADay) {
    const auto start = std::chrono::system_clock::from_time_t(1'700'000'000);
    DeviceClock::Simulate(start);
    for (int frame = 0; frame < 24 * 3600 * 60; ++frame) DeviceClock::Advance(1.0 / 60);
    EXPECT_EQ((DeviceClock::Now() - start) / 1ns, 24h / 1ns);

    DeviceClock::UseSystem();
    EXPECT_NE(DeviceClock::Now(), start + 24h);
}

}  // namespace
}  // namespace platform
