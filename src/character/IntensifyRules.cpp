#include "character/IntensifyRules.h"

#include <algorithm>

namespace game::IntensifyRules {

namespace {

constexpr int BASE_RATE = 55;
constexpr int RATE_PER_POINT = 5;
constexpr int BEST_RATE = 90;

// From this level on a success gains a point more.
constexpr int HIGH_LEVEL = 7;
constexpr int FINE_PURITY = 90;
constexpr int FAIR_PURITY = 50;

}  // namespace

int Rate(int luck, int level) {
    if (luck <= 0) return 0;
    return std::clamp((luck - level) * RATE_PER_POINT + BASE_RATE, 0, BEST_RATE);
}

bool Succeeds(int rate, const Roll& roll) {
    return roll(1, 100) <= rate;
}

int Gain(int level, int purity, const Roll& roll) {
    const auto hits = [&](int upper) { return roll(1, upper) == 1; };
    if (level >= HIGH_LEVEL) return hits(103 - purity) ? 3 : 2;
    // Purer ore has more tries at the second point.
    const bool second =
        (purity >= FINE_PURITY && hits(20)) || (purity >= FAIR_PURITY && hits(40)) || hits(50);
    return second ? 2 : 1;
}

}  // namespace game::IntensifyRules
