/*
 * Maps a position along the track to a value and back to the places of the handle and the fill.
 * Drags and new ranges go through SetValue, which keeps the bounds, updates both parts and fires
 * if the value differs.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

namespace engine {

void Slider::SetValue(float wanted) {
    const float former = std::exchange(
        value, std::clamp(wholeNumbers ? std::rint(wanted) : wanted, minValue, std::max(minValue, maxValue)));
    // The value 3 between 2 and 6 gives 0.25. Equal bounds count as full, which avoids dividing by
    // zero.
    const float fraction = maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 1;
    if (fill) fill->fillAmount = fraction;
    handle->transform.anchorMin.x = handle->transform.anchorMax.x = fraction;
    if (value != former) onValueChanged.Invoke(value);
}

void Slider::SetRange(float least, float most) {
    minValue = least;
    maxValue = most;
    // Narrowing 0 to 10 down to 0 to 5 turns a value of 9 into 5 and fires.
    SetValue(value);
}

void Slider::Declare(Fields& fields) {
    Control::Declare(fields);
    fields("value", value);
    fields("minValue", minValue);
    fields("maxValue", maxValue);
    fields("wholeNumbers", wholeNumbers);
    fields.Optional("fill", fill);
    fields("handle", handle);
    fields("onValueChanged", onValueChanged);
}

void Slider::OnDrag(const PointerEvent& event) {
    const Rect track = handle->Parent()->transform.WorldRect();
    if (interactable && track.Size().x > 0) {
        // A pointer beyond the track's ends gives a value outside the bounds, which SetValue
        // clamps.
        SetValue(std::lerp(minValue, maxValue, (event.position.x - track.min.x) / track.Size().x));
    }
}

}  // namespace engine
