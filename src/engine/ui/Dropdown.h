// A choice among texts. A click opens a list over everything else on the canvas, cloned from `listPrefab`
// with one `optionPrefab` for each text. It fires on every change, also one made by code.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/ui/Control.h"

namespace engine {

class Text;

// On the top object of a drop-down's list, which fills the canvas and closes the list when clicked.
class DropdownList : public InputHandler {
public:
    void Declare(Fields& fields) override;
    void OnPointerClick(const PointerEvent&) override;

    // Goes below or above the drop-down, and is no taller than the prefab makes it.
    Ref<Object> card;
    Ref<Object> content;
};

class Dropdown : public Control {
public:
    const std::vector<std::string>& Options() const { return options; }
    void SetOptions(std::vector<std::string> texts);
    int Value() const { return value; }
    // Kept within the options.
    void SetValue(int index);

    void Declare(Fields& fields) override;
    void OnDisable() override;
    void OnPointerClick(const PointerEvent&) override;

    Signal<int> onValueChanged;

private:
    void Open();
    void Close();

    std::vector<std::string> options;
    int value = 0;
    Ref<Text> label;
    std::string listPrefab;
    // Carries a Toggle, and a Text on itself or below.
    std::string optionPrefab;
    Ref<Object> list;
};

}  // namespace engine
