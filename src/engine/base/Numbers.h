// How the game turns fractions into whole numbers and into text. Conversions stop at the ends of the
// int range, and take "not a number" as 0.
#pragma once

#include <string>

namespace engine {

int TruncateToInt(double value);
// Halves go to the even neighbour.
int RoundToInt(double value);
int CeilToInt(double value);
int FloorToInt(double value);

// At most seven significant digits, and no ".0".
std::string FloatText(float value);

}  // namespace engine
