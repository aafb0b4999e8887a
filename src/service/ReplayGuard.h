// The nonces of the signed requests that were taken, so that a request captured on its way is not taken
// again. A request names its time on the device clock and a nonce of its own; it is refused when the time is
// further than WINDOW from the service's clock, or when its nonce was taken before. A nonce is remembered
// while its request's time is within the window, so a replay that comes later is refused for its age. For
// one thread at a time.
#pragma once

#include <chrono>
#include <cstdint>
#include <set>
#include <string>
#include <utility>

namespace service {

class Parameters;

class ReplayGuard {
public:
    static constexpr std::chrono::milliseconds WINDOW = std::chrono::minutes(5);
    // The game signs a few requests a minute. Beyond this many within the window every request is refused
    // until older ones are forgotten.
    static constexpr std::size_t MOST_REMEMBERED = 10'000;
    // The game's nonces have six letters.
    static constexpr std::size_t MAX_NONCE_BYTES = 64;

    // Takes the "timestamp" (milliseconds since 1970) and "nonceStr" of signed parameters, or throws a
    // Refusal.
    void Take(const Parameters& parameters, std::chrono::system_clock::time_point now);

private:
    // Nonces by the time of their request, in milliseconds since 1970.
    std::set<std::pair<std::int64_t, std::string>> byTime;
    std::set<std::string> taken;
};

}  // namespace service
