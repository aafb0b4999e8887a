// A burst of sprites that fly out from the object's origin and shrink away. Each is worked out from the
// burst's age when it is drawn, so an unseen burst costs nothing.
#pragma once

#include <optional>

#include "engine/assets/Sprite.h"
#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace engine {

class Particles : public Component {
public:
    // Goes on after a pause; otherwise starts a new burst.
    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const { return startedAt && !pausedAt && Age() < lifetime; }

    void Declare(Fields& fields) override;
    void Draw(Painter& painter, const Rect& area) override;

    const Sprite* sprite = nullptr;
    Color color;
    int count = 8;
    float size = 32;
    // How far they get.
    float reach = 80;
    float lifetime = 0.5f;

private:
    float Age() const;

    std::optional<double> startedAt;
    std::optional<double> pausedAt;
    unsigned bursts = 0;
};

}  // namespace engine
