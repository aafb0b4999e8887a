// Where the pet rules take their chance from: the game's one generator, unless a test has put a script
// of draws in its place (each entry answers one draw, in order).
#pragma once

#include <deque>

namespace game {

class PetDraw {
public:
    // Excludes `upper`, as the generator does.
    static int Range(int lower, int upper);
    // Includes both ends.
    static float Range(float lower, float upper);

    // Each draw takes the front entry while any is left; an integer draw truncates it.
    static inline std::deque<float> script;
};

}  // namespace game
