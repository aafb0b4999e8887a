// The odds of strengthening a weapon, and what a success is worth.
#pragma once

#include <functional>

namespace game::IntensifyRules {

constexpr int MAX_LEVEL = 10;

// Yields a whole number from `lower` up to, and without, `upper`.
using Roll = std::function<int(int lower, int upper)>;

// In percent, for three necklaces with this much luck together.
int Rate(int luck, int level);
bool Succeeds(int rate, const Roll& roll);
// What both ends of the weapon's attack and magic gain when it leaves `level`.
int Gain(int level, int purity, const Roll& roll);

}  // namespace game::IntensifyRules
