// Takes the object's picture and all below it away over `duration` seconds: it burns away in patches, or
// with `burn` off it fades evenly, so that parts drawn one over another go as one. It stays gone until it
// is reset.
#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace engine {

class Dissolve : public Component {
public:
    // From the beginning.
    void Play();
    void Reset() { startedAt.reset(); }
    // From 0, whole, to 1, gone.
    float Amount() const;

    void Declare(Fields& fields) override;
    void Style(PaintState& state, const Rect& area) const override;

    float duration = 1;
    bool burn = true;

private:
    std::optional<double> startedAt;
};

}  // namespace engine
