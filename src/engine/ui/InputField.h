// One line of typed text, shown by a left-aligned label. A press gives it the focus; Enter, Escape or a
// press elsewhere takes that away. It fires on every change, also one made by code.
#pragma once

#include <string>

#include "engine/base/Signal.h"
#include "engine/ui/Control.h"

namespace engine {

class Text;

class InputField : public Control {
public:
    std::string GetText() const;
    void SetText(std::string_view value);

    void Declare(Fields& fields) override;
    void OnLoaded() override;
    // A clone knows its width only once it is in its parent.
    void OnEnable() override { Show(); }
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnKey(Key key) override;
    void OnText(std::string_view typed) override;
    void OnComposition(std::string_view held) override;
    void OnFocusLost() override { OnComposition(""); }
    void Draw(Painter& painter, const Rect& area) override;

    Signal<const std::string&> onValueChanged;
    // In characters; 0 sets no limit.
    int characterLimit = 0;

private:
    // Puts `inserted` in place of the characters from `from` up to `to`, and the caret after it.
    void Replace(std::size_t from, std::size_t to, std::string_view inserted);
    void Show();
    float WidthOf(std::u32string_view characters) const;

    std::u32string text;
    std::u32string composition;
    std::size_t caret = 0;
    // The first character shown, when the text is wider than the field.
    std::size_t first = 0;
    double caretMovedAt = 0;
    Ref<Text> label;
    Ref<Object> placeholder;
};

}  // namespace engine
