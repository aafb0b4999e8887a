// Lets a map marker bob up and down for good: up by `floatAmplitude` over `floatDuration`, easing out,
// then down again, easing in. The amplitude is read at each swing, so 0 brings the marker to rest on its
// spot once the running swing ends, where its name pill stays clear of the avatar standing on it.
//
// `Lift` tells how far above its spot the marker stands now, so that what must stay clear of a floating
// marker can reckon with the whole of its swing rather than with the one moment it looks.
#pragma once

#include "core/EngineTypes.h"

namespace game {

class MovePingPang : public Component {
public:
    // Seconds before the first swing, at most.
    static constexpr float FIRST_DELAY = 2;

    void Declare(Fields& fields) override;
    void Start() override;

    // How far above its spot the marker stands now (map units), between 0 and the highest swing.
    float Lift() const;
    // Where a swing from `from` to `to` that started `elapsed` of `duration` seconds ago has got to, on the
    // curve of the swing that rises (`rising`) or falls.
    static float SwingAt(float from, float to, double elapsed, float duration, bool rising);

    float floatDuration = 2;
    float floatAmplitude = 0.6f;

private:
    void Up();
    void Down();

    float lifted = 0;     // how far above its spot the running swing leaves the marker
    float swingFrom = 0;  // how far above its spot the running swing started
    double swungAt = 0;   // game time at which the running swing started
    bool rising = false;  // whether the running swing goes up
};

}  // namespace game
