/*
 * Turns health, species and ball into the values that a throw's draws are compared with, keeping
 * no state between calls.
 */
#include "pets/CaptureRules.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr float SCALE = 93;
constexpr float HIGH_TAIL = 10, LOW_TAIL = 100;

// The root is taken in double and then narrowed, which affects the last digits of h.
float FourthRoot(float value) {
    return static_cast<float>(std::pow(static_cast<double>(value), 0.25));
}

}  // namespace

float CaptureRules::BallCoefficient(int type, double secondsSinceOpening) {
    switch (type) {
        case 0: return 1.0f;
        case 1: return 1.5f;
        case 2: return 2.0f;
        case QUICK_BALL: return secondsSinceOpening < QUICK_WINDOW ? QUICK_COEFFICIENT : 1.0f;
        default: return -1;
    }
}

bool CaptureRules::AboveHalf(int curHP, int maxHP) {
    // Exactly half, such as 50 of 100, is not above half and so gets the more generous formula.
    return static_cast<float>(curHP) / static_cast<float>(maxHP) > 0.5f;
}

// With ball 1, coefficient 100 and 100 maximum health, 51 health gives the fourth root of about
// 421 times 10, or 45, while 50 health gives the fourth root of 5580 times 100, or 864.
float CaptureRules::CaptureValue(float ball, float catchCoefficient, int curHP, int maxHP) {
    if (AboveHalf(curHP, maxHP)) {
        const float part = catchCoefficient * static_cast<float>(9 * maxHP - 7 * curHP);
        const float q = ball * part / static_cast<float>(120 * maxHP) * SCALE * PARALYSIS_FACTOR;
        return FourthRoot(q) * HIGH_TAIL;
    }
    const float part = catchCoefficient * static_cast<float>(5 * maxHP - 4 * curHP);
    const float q = ball * part / static_cast<float>(5 * maxHP) * SCALE * PARALYSIS_FACTOR;
    return FourthRoot(q) * LOW_TAIL;
}

float CaptureRules::EscapeValue(float catchCoefficient, int accurate, int agility) {
    // Accuracy below agility counts as no difference, not as a penalty. Coefficient 90, accuracy
    // 50 and agility 40 give 30 + 10 + 30 = 70; from 100 upwards the pet cannot escape.
    return catchCoefficient / 3.0f + static_cast<float>(std::max(0, accurate - agility)) + 30.0f;
}

}  // namespace game
