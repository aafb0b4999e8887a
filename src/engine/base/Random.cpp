/*
 * Fills four words of state from one seed, then draws every number, whole or fractional, from
 * Next, which changes that state.
 */
#include "engine/base/Random.h"

#include <bit>
#include <cmath>

namespace engine {

Generator::Generator(std::uint64_t seed) {
    // SplitMix64 spreads the seed, so that neighbouring seeds give unrelated games.
    for (std::uint64_t& word : state) {
        word = seed += 0x9E3779B97F4A7C15;
        word = (word ^ word >> 30) * 0xBF58476D1CE4E5B9;
        word = (word ^ word >> 27) * 0x94D049BB133111EB;
        word ^= word >> 31;
    }
}

int Generator::Range(int lower, int upper) {
    if (upper <= lower) return lower;
    // Widened first, since the span of two ints can overflow an int. Range(3, 7) has span 4 and
    // yields 3 to 6.
    const auto span = static_cast<std::uint64_t>(std::int64_t{upper} - lower);
    return static_cast<int>(lower + static_cast<std::int64_t>(Next() % span));
}

float Generator::Range(float lower, float upper) {
    constexpr float LARGEST_24_BITS = 0xFFFFFF;
    // A float holds 24 bits exactly, and dividing by the largest such value lets 1 occur.
    return std::lerp(lower, upper, static_cast<float>(Next() >> 40) / LARGEST_24_BITS);
}

std::uint64_t Generator::Next() {
    const std::uint64_t result = std::rotl(state[1] * 5, 7) * 9;
    // Saved before state[1] changes below.
    const std::uint64_t shifted = state[1] << 17;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= shifted;
    state[3] = std::rotl(state[3], 45);
    return result;
}

}  // namespace engine
