// Lets a map marker bob up and down for good: up by `floatAmplitude` over `floatDuration`, easing out,
// then down again, easing in. The amplitude is read at each swing, so 0 brings the marker to rest on its
// spot once the running swing ends, where its name pill stays clear of the avatar standing on it.
#pragma once

#include "core/EngineTypes.h"

namespace game {

class MovePingPang : public Component {
public:
    // Seconds before the first swing, at most.
    static constexpr float FIRST_DELAY = 2;

    void Declare(Fields& fields) override;
    void Start() override;

    float floatDuration = 2;
    float floatAmplitude = 0.6f;

private:
    void Up();
    void Down();

    float lifted = 0;  // how far above its spot the running swing leaves the marker
};

}  // namespace game
