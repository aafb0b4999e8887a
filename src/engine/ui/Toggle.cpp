/*
 * Keeps an on/off state, shows the matching mark and switches off the rest of a group. Clicks and
 * code both go through SetOn, which updates state and marks before it fires, so listeners see the
 * new state.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Fields.h"

namespace engine {

void Toggle::SetOn(bool on) {
    if (isOn == on) return;
    isOn = on;
    ShowMarks();
    if (on && group) {
        // A copy, since a listener may call SetGroup and change the list. The others fire before
        // this toggle does.
        for (const auto& other : std::vector(group->members)) {
            if (other && other.Get() != this) other->SetOn(false);
        }
    }
    onValueChanged.Invoke(on);
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
    if (group)
        std::erase_if(group->members, [this](const auto& member) { return !member || member.Get() == this; });
    group = newGroup;
    if (group) group->members.emplace_back(this);
}

void Toggle::Declare(Fields& fields) {
    Control::Declare(fields);
    fields("isOn", isOn);
    fields.Optional("group", group);
    fields.Optional("onMark", onMark);
    fields.Optional("offMark", offMark);
    fields("onValueChanged", onValueChanged);
}

void Toggle::OnLoaded() {
    // Loading sets the group but does not enter this toggle among its members.
    SetGroup(group.Get());
    ShowMarks();
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (interactable) SetOn(!isOn || group);
}

void Toggle::ShowMarks() {
    if (onMark) onMark->SetActive(isOn);
    if (offMark) offMark->SetActive(!isOn);
}

}  // namespace engine
