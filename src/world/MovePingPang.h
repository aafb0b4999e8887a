// The up-and-down float of a map marker. This much is what the markers need of it until the map's own
// version arrives with the maps: the amplitude that touching a marker sets.
#pragma once

#include "core/EngineTypes.h"
#include "engine/scene/Fields.h"

namespace game {

class MovePingPang : public Component {
public:
    void Declare(Fields& fields) override {
        fields("floatDuration", floatDuration);
        fields("floatAmplitude", floatAmplitude);
    }

    float floatDuration = 2;      // seconds per half swing
    float floatAmplitude = 0.6f;  // map units; 0 while the avatar stands on the marker
};

}  // namespace game
