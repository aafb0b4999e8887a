// A value between two bounds, set by pressing or dragging along the track. It fires on every change, also
// one made by code or by a narrower range.
#pragma once

#include "engine/base/Signal.h"
#include "engine/ui/Control.h"

namespace engine {

class Image;

class Slider : public Control {
public:
    float Value() const { return value; }
    void SetValue(float wanted);
    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    void SetRange(float least, float most);

    void Declare(Fields& fields) override;
    void OnLoaded() override { SetValue(value); }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    bool TakesDrag() const override { return true; }
    void OnDrag(const PointerEvent& event) override;

    Signal<float> onValueChanged;
    bool wholeNumbers = false;

private:
    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    Ref<Image> fill;
    // Travels along its parent, which is the track.
    Ref<Object> handle;
};

}  // namespace engine
