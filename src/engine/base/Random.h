// The one source of chance in the game (xoshiro256**). The same seed gives the same game, so nothing
// that happens only when a frame is drawn may use it.
#pragma once

#include <array>
#include <cstdint>

namespace engine {

class Generator {
public:
    explicit Generator(std::uint64_t seed);

    // Excludes `upper`. Yields `lower` when the range is empty or reversed.
    int Range(int lower, int upper);
    // Includes both ends.
    float Range(float lower, float upper);

private:
    std::uint64_t Next();

    std::array<std::uint64_t, 4> state;
};

class Random {
public:
    static void Seed(std::uint64_t seed) { generator = Generator(seed); }
    static int Range(int lower, int upper) { return generator.Range(lower, upper); }
    static float Range(float lower, float upper) { return generator.Range(lower, upper); }

private:
    static inline Generator generator{0};
};

}  // namespace engine
