/*
 * Rounds as a double first, then narrows through TruncateToInt, which alone handles the limits.
 */
#include "engine/base/Numbers.h"

#include <fmt/core.h>

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

int TruncateToInt(double value) {
    // NaN is tested first because clamp would let it through to an undefined cast.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

int RoundToInt(double value) {
    return TruncateToInt(std::rint(value));
}

int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

std::string FloatText(float value) {
    // Also catches negative zero, which would print as "-0".
    return value == 0 ? "0" : fmt::format("{:.7G}", value);
}

}  // namespace engine
