// Lets a map marker bob up and down for good: up by `floatAmplitude` over `floatDuration`, easing out,
// then down again, easing in. The amplitude is read at each swing, so 0 brings the marker to rest on its
// spot once the running swing ends, where its name pill stays clear of the avatar standing on it.
#pragma once

#include "core/EngineTypes.h"
#include "engine/motion/Ease.h"

namespace game {

class MovePingPang : public Component {
public:
    // Seconds before the first swing, at most.
    static constexpr float FIRST_DELAY = 2;

    void Declare(Fields& fields) override;
    void Start() override;

    float floatDuration = 2;
    float floatAmplitude = 0.6f;

    // Map units above its spot that the marker stands now, part way through its swing.
    float Lift() const;

private:
    void Up();
    void Down();
    void Swing(float to, engine::ease::Curve curve, void (MovePingPang::*then)());

    float lifted = 0;                          // how far above its spot the running swing leaves the marker
    float swingFrom = 0;                       // how far above it the running swing began
    double swingStart = 0;                     // game seconds
    engine::ease::Curve swingCurve = nullptr;  // null before the first swing
};

}  // namespace game
