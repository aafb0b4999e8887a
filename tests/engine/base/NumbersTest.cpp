/*
 * Tables of values pin down how doubles are rounded to int and how floats are printed.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "engine/base/Numbers.h"

namespace engine {
namespace {

TEST(Numbers, RoundsHalvesToEvenAndSaturates) {
    // A half goes to the even neighbour, so 1.5 and 2.5 both give 2; NaN gives 0.
    const std::pair<double, int> cases[] = {{0.5, 0},        {1.5, 2},         {2.5, 2}, {-1.5, -2},
                                            {3e10, INT_MAX}, {-3e10, INT_MIN}, {NAN, 0}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundToInt(value), rounded) << value;
}

TEST(Numbers, PrintsSevenDigitsAtMost) {
    // Negative zero loses its sign.
    const std::pair<float, const char*> cases[] = {
        {3.0f, "3"}, {0.1f, "0.1"}, {1.0f / 3, "0.3333333"}, {-0.0f, "0"}, {1234567.0f, "1234567"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(FloatText(value), text);
}

}  // namespace
}  // namespace engine
