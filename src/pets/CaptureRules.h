// The numbers of a capture, as pure functions: the ball's coefficient, the capture chance value h that
// draws from 0..999 must stay below, and the escape value e that a draw from 1..100 must not exceed.
// Single-precision float, step by step.
#pragma once

namespace game {

struct CaptureRules {
    // The balls are items 56 to 59, one for each button.
    static constexpr int FIRST_BALL = 56;
    static constexpr int BALL_KINDS = 4;
    static constexpr int QUICK_BALL = 3;
    // A quick ball rolled within this many device seconds of the module opening.
    static constexpr double QUICK_WINDOW = 3;
    static constexpr float QUICK_COEFFICIENT = 700;
    // What a roll of the wild pet's remaining health is multiplied by; it is rolled after the fight
    // continues, when no fighter is paralysed any more.
    static constexpr float PARALYSIS_FACTOR = 1;
    static constexpr int FIRST_PET = 3001;

    // Type 0..3 in the order of the balls; -1 for another type (the caller keeps its last value).
    static float BallCoefficient(int type, double secondsSinceOpening);
    // h: compared with draws from 0..999. Above half health the first formula, otherwise the second.
    static float CaptureValue(float ball, float catchCoefficient, int curHP, int maxHP);
    static bool AboveHalf(int curHP, int maxHP);
    // e: the pet escapes when it is below a draw from 1..100.
    static float EscapeValue(float catchCoefficient, int accurate, int agility);
};

}  // namespace game
