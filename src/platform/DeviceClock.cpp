#include "platform/DeviceClock.h"

#include <mutex>
#include <optional>

namespace platform {
namespace {

using Clock = std::chrono::system_clock;
using FractionalTicks = std::chrono::duration<double, Clock::period>;

std::mutex mutex;
std::optional<Clock::time_point> simulated;
// A frame is not a whole number of ticks. What rounding leaves over goes into the next step.
FractionalTicks carry;

}  // namespace

Clock::time_point DeviceClock::Now() {
    const std::lock_guard lock(mutex);
    return simulated ? *simulated : Clock::now();
}

void DeviceClock::Simulate(Clock::time_point start) {
    const std::lock_guard lock(mutex);
    simulated = start;
    carry = FractionalTicks::zero();
}

void DeviceClock::Advance(double seconds) {
    const std::lock_guard lock(mutex);
    if (!simulated) return;
    const FractionalTicks step = std::chrono::duration<double>(seconds) + carry;
    const auto whole = std::chrono::round<Clock::duration>(step);
    *simulated += whole;
    carry = step - whole;
}

void DeviceClock::UseSystem() {
    const std::lock_guard lock(mutex);
    simulated.reset();
}

}  // namespace platform
