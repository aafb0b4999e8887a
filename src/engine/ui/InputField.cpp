/*
 * Keeps the text as UTF-32, so that the caret and the other positions count code points rather
 * than bytes. Typing, pasting, deleting, caret keys and SetText all go through Replace, which
 * filters and limits the input, moves the caret, calls Show and then reports a change. Show picks
 * the stretch that fits the label. Text still held by the input method is shown at the caret but
 * is not part of `text` until OnText delivers it.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/base/Strings.h"
#include "engine/desktop/Desktop.h"
#include "engine/input/Input.h"
#include "engine/render/Font.h"
#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"

namespace engine {

std::string InputField::GetText() const {
    return EncodeUtf8(text);
}

void InputField::SetText(std::string_view value) {
    Replace(0, text.size(), value);
}

void InputField::Declare(Fields& fields) {
    Control::Declare(fields);
    fields("label", label);
    fields.Optional("placeholder", placeholder);
    // Bypasses Replace, so a loaded text is neither limited nor reported. OnLoaded puts it in the
    // label.
    fields.Custom("text", [this](std::string_view value) { text = DecodeUtf8(value); });
    fields("characterLimit", characterLimit);
    fields("onValueChanged", onValueChanged);
}

void InputField::OnLoaded() {
    label->rich = false;
    Show();
}

void InputField::OnDisable() {
    Control::OnDisable();
    if (Input::Get().HasFocus(*this)) Input::Get().SetFocus(nullptr);
}

void InputField::OnPointerDown(const PointerEvent& event) {
    if (!interactable) return;
    Input::Get().SetFocus(this);
    float x = label->GetTransform().WorldRect().min.x;
    // Starts at the first visible character, which is at the label's left edge. The caret goes to
    // the nearer side of the character pressed: if each is 20 wide, a press at 25 is past the
    // middle of the first (10) but not of the second (30), so the caret lands between them.
    for (caret = first; caret < text.size(); ++caret) {
        const float width = WidthOf(text.substr(caret, 1));
        if (event.position.x < x + width / 2) break;
        x += width;
    }
    Show();
}

void InputField::OnKey(Key key) {
    // While it holds something, the keys are the input method's.
    if (!composition.empty()) return;
    // At either end of the text these equal the caret, so Backspace at the start and Delete at the
    // end replace an empty range with nothing.
    const std::size_t before = caret - (caret > 0);
    const std::size_t after = caret + (caret < text.size());
    switch (key) {
        case Key::Backspace: return Replace(before, caret, "");
        case Key::Delete: return Replace(caret, after, "");
        case Key::Paste: return OnText(Desktop::Clipboard());
        // Replacing an empty range with nothing just moves the caret there and shows the text
        // around it, without firing.
        case Key::Left: return Replace(before, before, "");
        case Key::Right: return Replace(after, after, "");
        case Key::Home: return Replace(0, 0, "");
        case Key::End: return Replace(text.size(), text.size(), "");
        case Key::Enter:
        case Key::Escape: return Input::Get().SetFocus(nullptr);
        case Key::Space: return;  // arrives as text too
    }
}

void InputField::OnText(std::string_view typed) {
    // Cleared first, or Show would put the held text beside the text that takes its place.
    composition.clear();
    Replace(caret, caret, typed);
}

void InputField::OnComposition(std::string_view held) {
    composition = DecodeUtf8(held);
    Show();
}

void InputField::Draw(Painter& painter, const Rect&) {
    constexpr float CARET_WIDTH = 4;
    // The caret is visible for the first half of each second since Show last ran, so it stays
    // visible while one types.
    if (!Input::Get().HasFocus(*this) || std::fmod(Time::UnscaledNow() - caretMovedAt, 1) >= 0.5) return;
    const float x = WidthOf(text.substr(first, caret - first) + composition);
    // The label's left middle is converted from world space to this object's own, in which Draw
    // paints.
    const Vec2 start = GetTransform().WorldPose().Undo(label->GetTransform().WorldRect().At({0, 0.5f}));
    painter.Fill(Rect::Around(start + Vec2(x, 0), {CARET_WIDTH, label->size * 1.2f}), label->color);
}

void InputField::Replace(std::size_t from, std::size_t to, std::string_view inserted) {
    std::u32string added = DecodeUtf8(inserted);
    // Drops control characters, so pasted lines are joined into one.
    std::erase_if(added, [](char32_t character) { return character < U' ' || character == 0x7F; });
    const std::size_t kept = text.size() - (to - from);
    const auto limit = static_cast<std::size_t>(characterLimit);
    // With a limit of 10, replacing 1 of 9 characters keeps 8 and leaves room for 2. The inner min
    // stops the unsigned subtraction from wrapping when the text is already over the limit.
    if (characterLimit > 0) added = added.substr(0, limit - std::min(kept, limit));

    // Must be compared before text.replace overwrites the range.
    const bool changes = text.substr(from, to - from) != added;
    text.replace(from, to - from, added);
    caret = from + added.size();
    Show();
    // Comes last, so listeners find the text, caret and label already up to date.
    if (changes) onValueChanged.Invoke(GetText());
}

// Shows as much as fits around the caret.
void InputField::Show() {
    const std::u32string all = text.substr(0, caret) + composition + text.substr(caret);
    const std::u32string_view view = all;
    const float room = label->GetTransform().Size().x;
    const std::size_t cursor = caret + composition.size();
    // Walks left from the caret while everything up to the cursor fits, then right with the room
    // that is left. If 5 of 8 equal characters fit, a caret at 6 shows characters 1 to 5, and a
    // caret at 2 shows 0 to 4. The held text is inserted at the caret, so `first` is a valid index
    // into `text` too.
    for (first = caret; first > 0 && WidthOf(view.substr(first - 1, cursor - first + 1)) <= room;) --first;
    std::size_t end = cursor;
    while (end < all.size() && WidthOf(view.substr(first, end - first + 1)) <= room) ++end;
    label->SetText(EncodeUtf8(view.substr(first, end - first)));
    if (placeholder) placeholder->SetActive(all.empty());
    caretMovedAt = Time::UnscaledNow();
}

float InputField::WidthOf(std::u32string_view characters) const {
    float width = 0;
    // Adds up single advances, so the widths of neighbouring pieces sum to the width of the whole,
    // on which the caret's position relies.
    for (const char32_t character : characters) width += Font::Get().Advance(character);
    return width * label->size;
}

}  // namespace engine
