/*
 * Passes a click on as onClick while the button is interactable, and adds its own fields to those
 * of Control.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Fields.h"

namespace engine {

void Button::Declare(Fields& fields) {
    Control::Declare(fields);
    fields("onClick", onClick);
    fields("quits", quits);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (interactable) onClick.Invoke();
}

}  // namespace engine
