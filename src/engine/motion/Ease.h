// Curves from 0 at the start of a motion to 1 at its end.
#pragma once

#include <cmath>
#include <numbers>

namespace engine::ease {

using Curve = float (*)(float);

inline float Linear(float t) {
    return t;
}

inline float InQuad(float t) {
    return t * t;
}

inline float OutQuad(float t) {
    return t * (2 - t);
}

// Overshoots, and swings to rest.
inline float OutElastic(float t) {
    constexpr float PERIOD = 0.3f;
    return t >= 1 ? 1 : 1 - std::exp2(-10 * t) * std::cos(2 * std::numbers::pi_v<float> * t / PERIOD);
}

}  // namespace engine::ease
