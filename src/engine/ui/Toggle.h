// A control that is on or off. It fires on every change, also one made by code. Of the toggles that name
// one ToggleGroup at most one is on, and a click does not switch that one off.
#pragma once

#include <vector>

#include "engine/base/Signal.h"
#include "engine/ui/Control.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
private:
    friend class Toggle;

    std::vector<Ref<Toggle>> members;
};

class Toggle : public Control {
public:
    bool IsOn() const { return isOn; }
    void SetOn(bool on);
    void SetGroup(ToggleGroup* newGroup);

    void Declare(Fields& fields) override;
    void OnLoaded() override;
    void OnPointerClick(const PointerEvent&) override;

    Signal<bool> onValueChanged;

private:
    void ShowMarks();

    bool isOn = false;
    Ref<ToggleGroup> group;
    Ref<Object> onMark;
    Ref<Object> offMark;
};

}  // namespace engine
