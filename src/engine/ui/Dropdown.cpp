/*
 * Opens a list of toggles cloned from prefabs, and turns a click on one of them into a new value.
 * The list is put under the topmost ancestor and placed beside the control. Choosing an option,
 * replacing the options or disabling the control closes it through Close, while a click on the
 * list's top object destroys it directly.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/scene/Assembly.h"
#include "engine/scene/Fields.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

namespace {

// The card hangs below if its height fits between the control and world y = 0, and otherwise
// stands on top of the control. With the control's bottom at 300 and a card of 400, contents 250
// high go below and contents 350 high go above.
void PlaceBeside(Transform& card, const Rect& control, float contentHeight) {
    const Vec2 size(control.Size().x, std::min(card.Size().y, contentHeight));
    const bool below = control.min.y >= size.y;
    card.SetSizeDelta(size);
    card.pivot = {0, below ? 1 : 0};
    card.SetPosition({control.At({0, below ? 0 : 1}), 0});
}

}  // namespace

void DropdownList::Declare(Fields& fields) {
    fields("card", card);
    fields("content", content);
}

void DropdownList::OnPointerClick(const PointerEvent&) {
    GetObject().Destroy();
}

void Dropdown::SetOptions(std::vector<std::string> texts) {
    Close();
    options = std::move(texts);
    // Brings the old index into the new range: with 3 new texts, 4 becomes 2 and onValueChanged
    // fires. An index that still fits fires nothing, even if its text is different.
    SetValue(value);
}

void Dropdown::SetValue(int index) {
    // With no options the value is 0 and the label is empty.
    const int last = std::max(static_cast<int>(options.size()) - 1, 0);
    const int former = std::exchange(value, std::clamp(index, 0, last));
    label->SetText(options.empty() ? "" : options[value]);
    if (value != former) onValueChanged.Invoke(value);
}

void Dropdown::Declare(Fields& fields) {
    Control::Declare(fields);
    fields("label", label);
    fields("listPrefab", listPrefab);
    fields("optionPrefab", optionPrefab);
    fields("onValueChanged", onValueChanged);
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    Close();
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (interactable && !options.empty() && !list) Open();
}

void Dropdown::Open() {
    Object* canvas = &GetObject();
    while (canvas->Parent()) canvas = canvas->Parent();
    list = &Assembly::Instantiate(listPrefab, canvas);
    const auto& parts = list->Require<DropdownList>();
    for (int index = 0; index < static_cast<int>(options.size()); ++index) {
        Object& option = Assembly::Instantiate(optionPrefab, parts.content.Get());
        for (Text* text : option.GetComponentsInChildren<Text>()) text->SetText(options[index]);
        auto& toggle = option.Require<Toggle>();
        // Set before the listener is added, so marking the current option cannot close the list
        // that is being built.
        toggle.SetOn(index == value);
        toggle.onValueChanged.AddListener(*this, [this, index](bool) {
            Close();
            SetValue(index);
        });
    }
    // Comes before Reveal, which compares world rectangles and so needs the card's final size and
    // place.
    PlaceBeside(parts.card->transform, GetTransform().WorldRect(), parts.content->transform.Size().y);
    if (auto* view = parts.content->GetComponentInParents<ScrollView>())
        view->Reveal(parts.content->Child(value));
}

void Dropdown::Close() {
    if (list) list->Destroy();
}

}  // namespace engine
