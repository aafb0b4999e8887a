/*
 * Answers each draw from the script while it holds entries, and from the engine's generator
 * otherwise.
 */
#include "pets/PetDraw.h"

#include "engine/base/Random.h"

namespace game {

namespace {

bool TakeScripted(float& value) {
    if (PetDraw::script.empty()) return false;
    value = PetDraw::script.front();
    PetDraw::script.pop_front();
    return true;
}

}  // namespace

int PetDraw::Range(int lower, int upper) {
    float value = 0;
    // A scripted 7.9 gives 7; the bounds are not applied to it.
    if (TakeScripted(value)) return static_cast<int>(value);
    return engine::Random::Range(lower, upper);
}

float PetDraw::Range(float lower, float upper) {
    float value = 0;
    if (TakeScripted(value)) return value;
    return engine::Random::Range(lower, upper);
}

}  // namespace game
