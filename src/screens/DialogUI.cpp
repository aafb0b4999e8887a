/*
 * Wires up the shared dialogs and runs the one that asks for a quantity. Start registers the panel
 * with DialogManager, whose requests do nothing before that. The slider alone holds the quantity:
 * the plus and minus buttons move it, its listener rewrites the number shown, and confirming reads
 * it back.
 */
#include "screens/DialogUI.h"

#include "engine/base/Numbers.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "screens/DialogManager.h"

namespace game {

void DialogUI::Declare(Fields& fields) {
    DeclareItemDialogs(fields);
    DeclareFightDialogs(fields);
    fields("itemNumberDialog", itemNumberDialog);
    fields("itemNumber", itemNumber);
    fields("itemName", itemName);
    fields("slider", slider);
    fields("plusButton", plusButton);
    fields("reduceButton", reduceButton);
    fields("confirmButton", confirmButton);
    fields("minValue", minValue);
    fields("maxValue", maxValue);
    DeclareToolDialogs(fields);
}

void DialogUI::Start() {
    DialogManager::Instance().dialogUI = this;
    slider->onValueChanged.SetListener(*this, [this](float value) { OnSliderValueChanged(value); });
    plusButton->onClick.SetListener(*this, [this] { OnAddButtonClick(); });
    reduceButton->onClick.SetListener(*this, [this] { OnSubtractButtonClick(); });
    StartFightDialogs();
    StartToolDialogs();
}

void DialogUI::SliderItemDialog(int count, std::string_view title, std::function<void(int)> action) {
    itemNumberDialog->SetActive(true);
    itemName->SetText(title);
    // The range goes in before the value, so that the value is set within this opening's limits
    // and not those of the last one.
    slider->SetRange(minValue, static_cast<float>(count));
    slider->SetValue(minValue);
    // The slider says nothing when it stood there already.
    OnSliderValueChanged(slider->Value());
    confirmButton->onClick.SetListener(*this, [this, action = std::move(action)] {
        // `action` is called unchecked, so it must not be empty. It runs before the dialog is
        // hidden.
        action(engine::TruncateToInt(slider->Value()));
        itemNumberDialog->SetActive(false);
    });
}

void DialogUI::OnSliderValueChanged(float value) {
    itemNumber->SetText(engine::FloatText(value));
}

void DialogUI::OnAddButtonClick() {
    if (slider->Value() < maxValue) slider->SetValue(slider->Value() + 1);
}

void DialogUI::OnSubtractButtonClick() {
    if (slider->Value() > minValue) slider->SetValue(slider->Value() - 1);
}

}  // namespace game
