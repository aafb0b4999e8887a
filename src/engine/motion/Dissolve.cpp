/*
 * Turns the time since Play into an amount from 0 to 1 and applies it to the paint state as a burn
 * or a fade.
 */
#include "engine/motion/Dissolve.h"

#include "engine/render/PaintState.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"

namespace engine {

void Dissolve::Play() {
    startedAt = Time::Now();
}

float Dissolve::Amount() const {
    if (!startedAt) return 0;
    const auto elapsed = static_cast<float>(Time::Now() - *startedAt);
    // The comparison comes first, so a duration of 0 gives 1 without dividing.
    return elapsed >= duration ? 1 : elapsed / duration;
}

void Dissolve::Declare(Fields& fields) {
    fields("duration", duration);
    fields("burn", burn);
}

void Dissolve::Style(PaintState& state, const Rect&) const {
    if (burn) {
        state.dissolve = std::max(state.dissolve, Amount());
    } else {
        state.tint = state.tint.Faded(1 - Amount());
    }
}

}  // namespace engine
