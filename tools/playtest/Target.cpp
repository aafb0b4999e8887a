/*
 * Turns the target of a script line into an object on the stage, reads an object's text and finds
 * a point where it can be pressed. FindTarget picks the search by the form of the text: quotes
 * mean a caption, a dot in the first step a field, anything else a name. The caption search uses
 * ScrollIntoView and ReachablePoint, so it moves scroll views for a moment and puts them back.
 */
#include "playtest/Target.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "engine/base/Strings.h"
#include "engine/base/TypeName.h"
#include "engine/input/Pointer.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Stage.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace playtest {

using namespace engine;

namespace {

std::optional<int> AsIndex(std::string_view text) {
    int index = 0;
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, index);
    // The whole text has to be a number that is not negative: "8" gives 8, while "8a", "-1" and an
    // empty text give nothing.
    return parsed.ec == std::errc() && parsed.ptr == end && index >= 0 ? std::optional(index) : std::nullopt;
}

// Innermost first.
std::vector<ScrollView*> ScrollViewsAbove(const Object& object) {
    std::vector<ScrollView*> views;
    for (const Object* at = object.Parent(); at; at = at->Parent()) {
        auto* view = at->GetComponent<ScrollView>();
        // A view counts only if the object lies in its content; one that is merely below the view,
        // beside the content, is left out.
        if (view && object.IsWithin(*view->content)) views.push_back(view);
    }
    return views;
}

// A control that only needs scrolling to is not covered. Looking leaves the views as they were.
bool IsUncovered(Object& control) {
    std::vector<std::pair<ScrollView*, Vec2>> offsets;
    // The offsets have to be read before ScrollIntoView changes them, and are put back only once
    // the point has been tested.
    for (ScrollView* view : ScrollViewsAbove(control)) offsets.emplace_back(view, view->Offset());
    ScrollIntoView(control);
    const bool reachable = ReachablePoint(control).has_value();
    for (const auto& [view, offset] : offsets) view->SetOffset(offset);
    return reachable;
}

// The caption must match in full. A match that is hidden, covered or on no control is passed over,
// so a later one with the same caption can still be found.
Object* FindByCaption(std::string_view caption) {
    for (const Text* text : Stage::Get().Root().GetComponentsInChildren<Text>()) {
        if (!text->IsRunning() || text->PlainText() != caption) continue;
        const auto* control = text->GetObject().GetComponentInParents<Control>();
        if (control && IsUncovered(control->GetObject())) return &control->GetObject();
    }
    return nullptr;
}

// A shown one is preferred.
Component* FindComponent(std::string_view type) {
    auto all = Stage::Get().Root().GetComponentsInChildren<Component>();
    // Compares the object's actual type, so the name of a base class does not find a component
    // derived from it.
    std::erase_if(all, [type](const Component* each) { return TypeName(typeid(*each)) != type; });
    // Stable, so that the first in stage order wins among the shown ones, and among the hidden
    // ones if none is shown.
    std::ranges::stable_partition(all, &Component::IsRunning);
    return all.empty() ? nullptr : all.front();
}

Object* FindByField(std::string_view name) {
    const auto parts = Words(name, ".[]");
    // "SettingUI.chooseButtons[8]" splits into three parts and gives index 8. Without brackets
    // there are two parts and the index is 0.
    const auto index = parts.size() == 3 ? AsIndex(parts[2]) : 0;
    if (parts.size() < 2 || parts.size() > 3 || !index)
        throw std::runtime_error(fmt::format("{} is not a field", name));
    Component* component = FindComponent(parts[0]);
    if (!component) return nullptr;
    const Fields fields(*component);
    const Fields::Field* field = fields.Find(parts[1]);
    if (!field || !field->targets) {
        throw std::runtime_error(fmt::format("{} has no scene-bound field {}", parts[0], parts[1]));
    }
    const auto targets = field->targets();
    // An index past the end gives null, like a component that is not there yet, and does not
    // throw.
    return *index < static_cast<int>(targets.size()) ? targets[*index] : nullptr;
}

Object* FindByName(std::string_view name) {
    // A direct child of the root goes before an object of the same name found elsewhere.
    Object* top = Stage::Get().Root().Child(name);
    return top ? top : Object::Find(name);
}

// Whether a press at that point counts as a press on the object.
bool Reaches(Vec2 point, const Object& object) {
    const Object* pressed = Pointer::PressTarget(point);
    // An object that handles input itself must be the very one pressed; a press that lands on
    // nothing gives false here.
    if (!pressed || object.GetComponent<InputHandler>()) return pressed == &object;
    // A wrapper stands for the control in it, and a label for the control that it is on.
    const auto* around = object.GetComponentInParents<InputHandler>();
    return pressed->IsWithin(object) || (around && pressed == &around->GetObject());
}

}  // namespace

Object* FindTarget(std::string_view target) {
    if (target.size() >= 2 && target.starts_with('"') && target.ends_with('"')) {
        return FindByCaption(target.substr(1, target.size() - 2));
    }
    const auto steps = Words(target, "/");
    if (steps.empty()) return nullptr;
    Object* at = steps[0].find('.') == std::string_view::npos ? FindByName(steps[0]) : FindByField(steps[0]);
    for (std::size_t i = 1; at && i < steps.size(); ++i) {
        const auto index = AsIndex(steps[i]);
        // A number is tried as a child's position first: "Bag/2" is the third child of Bag, or a
        // child named "2" if Bag has fewer than three.
        at = index && *index < at->ChildCount() ? &at->Child(*index) : at->Child(steps[i]);
    }
    return at;
}

Object* FindAvatar() {
    for (const Collider* collider : Stage::Get().Root().GetComponentsInChildren<Collider>()) {
        if (collider->IsRunning() && collider->GetObject().tag == AVATAR_TAG) return &collider->GetObject();
    }
    return nullptr;
}

std::string TextOf(Object& object) {
    // An input field answers with its own text even when that is empty, so the texts below it are
    // not read.
    if (const auto* field = object.GetComponent<InputField>()) return field->GetText();
    if (const auto* own = object.GetComponent<Text>()) return own->PlainText();
    std::vector<std::string> texts;
    for (const Text* text : object.GetComponentsInChildren<Text>()) {
        if (text->IsRunning() && !text->GetText().empty()) texts.push_back(text->PlainText());
    }
    return fmt::format("{}", fmt::join(texts, " "));
}

void ScrollIntoView(Object& object) {
    // Goes from the inner view outwards, so each outer view is set when the inner ones have
    // already moved the object.
    for (ScrollView* view : ScrollViewsAbove(object)) view->Reveal(object);
}

std::optional<Vec2> ReachablePoint(Object& object) {
    constexpr Rect SCREEN{{0, 0}, SCREEN_SIZE};
    // With no canvas above it, the object stands in the world: its point must be on the screen and
    // have nothing there that the pointer hits.
    if (!object.GetComponentInParents<Canvas>()) {
        if (!Camera::Main()) return std::nullopt;
        const Vec2 point = Camera::Main()->WorldToScreen(object.transform.Position());
        return SCREEN.Contains(point) && !Pointer::Hit(point) ? std::optional(point) : std::nullopt;
    }
    const Rect area = object.transform.WorldRect();
    // Tries the centre first, then points a tenth in from the edges, nine in all, so a control
    // covered only in the middle is still found.
    for (const float y : {0.5f, 0.1f, 0.9f}) {
        for (const float x : {0.5f, 0.1f, 0.9f}) {
            if (Reaches(area.At({x, y}), object)) return area.At({x, y});
        }
    }
    return std::nullopt;
}

}  // namespace playtest
