/*
 * Draws from seeded generators are compared with the bounds and with each other.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "engine/base/Random.h"

namespace engine {
namespace {

TEST(Random, RangesKeepToTheirBounds) {
    // The upper bound is left out, and an empty or reversed range gives the lower one: {7, 3}
    // yields 7.
    const std::tuple<int, int, std::set<int>> cases[] = {
        {-2, 2, {-2, -1, 0, 1}}, {5, 5, {5}}, {7, 3, {7}}, {INT_MAX - 1, INT_MAX, {INT_MAX - 1}}};
    Generator generator(1);
    for (const auto& [lower, upper, expected] : cases) {
        std::set<int> seen;
        // With 200 draws from a fixed seed, each of up to four values should turn up, and the
        // result is the same in every run.
        for (int i = 0; i < 200; ++i) seen.insert(generator.Range(lower, upper));
        EXPECT_EQ(seen, expected);
    }
    // The width of this range doesn't fit in an int.
    EXPECT_LT(generator.Range(INT_MIN, INT_MAX), INT_MAX);

    // Two neighbouring floats: nothing lies between, so both ends must come up.
    std::set<float> ends;
    for (int i = 0; i < 200; ++i) ends.insert(generator.Range(16777214.0f, 16777215.0f));
    EXPECT_EQ(ends, (std::set{16777214.0f, 16777215.0f}));
}

TEST(Random, TheSeedDecidesTheSequence) {
    const auto draw = [](int seed) {
        Random::Seed(seed);
        return std::vector{Random::Range(0, INT_MAX), Random::Range(0, INT_MAX)};
    };
    EXPECT_EQ(draw(7), draw(7));
    EXPECT_NE(draw(7), draw(8));
}

}  // namespace
}  // namespace engine
