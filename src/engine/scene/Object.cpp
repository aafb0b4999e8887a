/*
 * Keeps the tree of scene objects: who owns whom, which are shown, and how they are found, moved
 * and destroyed. A parent owns its children and each child points back through `holder`; Adopt and
 * Detach change both sides together but run no component hooks. After a move to another parent,
 * RefreshShown or MarkShown has to follow, to recompute `shown` downward and find the components
 * that must catch up. Destruction hides the tree, runs its last hooks and hands it to the stage.
 */
#include "engine/scene/Object.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/base/Guard.h"
#include "engine/base/Strings.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Stage.h"

namespace engine {

namespace {

// Searches depth first and skips hidden branches. If `first` matches but `rest` leads nowhere, the
// search goes on, so a later object of the same name can still answer.
Object* FindFrom(Object& object, std::string_view first, std::string_view rest) {
    if (!object.IsShown()) return nullptr;
    if (object.name == first) {
        if (Object* found = object.FindChild(rest)) return found;
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (Object* found = FindFrom(object.Child(i), first, rest)) return found;
    }
    return nullptr;
}

}  // namespace

Object& Object::Create(std::string name, Object* parent) {
    Object& object = (parent ? *parent : Stage::Get().Root()).Adopt(std::unique_ptr<Object>(new Object));
    object.name = std::move(name);
    object.RefreshShown();
    return object;
}

Object* Object::Find(std::string_view path) {
    const auto slash = std::min(path.find('/'), path.size());
    return slash == 0 ? nullptr : FindFrom(Stage::Get().Root(), path.substr(0, slash), path.substr(slash));
}

void Object::Destroy() {
    if (dying) return;
    // Marks the whole tree before the hooks below run, so a Destroy or SetParent that they call on
    // part of it does nothing.
    Visit([](Object& each) { each.dying = true; });
    RefreshShown();
    for (Component* component : GetComponentsInChildren<Component>()) {
        // When a hook of a hiding under way destroys it, its OnDisable is still to come.
        component->Refresh();
        // Clearing the flag as it is read limits OnDestroy to components that woke, once each.
        if (std::exchange(component->awake, false)) Guarded([component] { component->OnDestroy(); });
    }
    // Expiry waits until the loop above is done, so the hooks can still reach one another through
    // Refs.
    Visit([](Object& each) {
        each.Expire();
        for (const auto& component : each.components) component->Expire();
    });
    Stage::Get().Bury(Detach());
}

void Object::EndUseOfTree() {
    Visit([](Object& each) {
        each.EndUse();
        for (const auto& component : each.components) component->EndUse();
    });
}

void Object::SetActive(bool on) {
    if (active == on) return;
    active = on;
    transform.InvalidateLayout();
    RefreshShown();
}

void Object::SetParent(Object* parent) {
    if (dying) return;
    if (parent && (parent->dying || parent->IsWithin(*this))) {
        throw std::logic_error(fmt::format("{} cannot go under {}", Path(), parent->Path()));
    }
    // World values are read before the move, since they depend on the parent.
    const Vec3 position = transform.Position();
    const Vec3 angles = transform.EulerAngles();
    const Vec3 scale = transform.WorldScale();
    (parent ? *parent : Stage::Get().Root()).Adopt(Detach());

    const Vec3 above = parent ? parent->transform.WorldScale() : Vec3(1);
    for (int axis = 0; axis < 3; ++axis) {
        // World scale 2 under a parent of 4 becomes 0.5. An axis where the parent has 0 keeps its
        // local scale, as it cannot be divided.
        if (above[axis] != 0) transform.localScale[axis] = scale[axis] / above[axis];
    }
    transform.SetEulerAngles(angles);
    transform.SetPosition(position);
    transform.InvalidateLayout();
    RefreshShown();
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (holder && holder->IsWithin(ancestor));
}

int Object::SiblingIndex() const {
    if (!holder) return 0;
    const auto& siblings = holder->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) -
                            siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    if (dying) return;
    // Kept because Detach clears `holder`. The object goes back under the same parent without a
    // refresh, so moving it among its siblings wakes and hides nothing.
    Object& parent = *holder;
    auto self = Detach();
    holder = &parent;
    // Counted without the object itself: of three siblings two remain, so an index of 9 becomes 2,
    // the last place.
    parent.children.insert(parent.children.begin() + std::clamp(index, 0, parent.ChildCount()),
                           std::move(self));
}

std::string Object::Path() const {
    return Parent() ? Parent()->Path() + "/" + name : name;
}

Object& Object::Child(int index) const {
    if (index < 0 || index >= ChildCount()) {
        throw std::out_of_range(fmt::format("{} has no child {}", Path(), index));
    }
    return *children[index];
}

Object* Object::Child(std::string_view childName) const {
    const auto found = std::ranges::find(children, childName, &Object::name);
    return found == children.end() ? nullptr : found->get();
}

std::vector<Object*> Object::Children() const {
    std::vector<Object*> copy(children.size());
    std::ranges::transform(children, copy.begin(), &std::unique_ptr<Object>::get);
    return copy;
}

// Takes the first shown match at each step and does not go back to try another of the same name.
// Unlike Child, it passes over hidden objects.
Object* Object::FindChild(std::string_view path) {
    Object* at = this;
    for (const std::string_view step : Words(path, "/")) {
        const auto found = std::ranges::find_if(
            at->children, [&](const auto& child) { return child->shown && child->name == step; });
        if (found == at->children.end()) return nullptr;
        at = found->get();
    }
    return at;
}

Object& Object::Adopt(std::unique_ptr<Object> child) {
    child->holder = this;
    child->transform.InvalidateLayout();
    return *children.emplace_back(std::move(child));
}

std::unique_ptr<Object> Object::Detach() {
    transform.InvalidateLayout();
    const auto place = holder->children.begin() + SiblingIndex();
    auto self = std::move(*place);
    holder->children.erase(place);
    holder = nullptr;
    return self;
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    component->object = this;
    if (component->arranges) {
        if (transform.arranger) throw std::logic_error(Path() + " has two components that arrange it");
        transform.arranger = component.get();
        transform.InvalidateLayout();
    }
    return *components.emplace_back(std::move(component));
}

void Object::Bring(Component& component) {
    component.OnLoaded();
    component.Refresh();
}

void Object::RefreshShown() {
    // Collected in full before the hooks run, because a hook may change the tree being walked.
    std::vector<Component*> affected;
    MarkShown(affected);
    for (Component* component : affected) component->Refresh();
}

void Object::MarkShown(std::vector<Component*>& affected) {
    const bool now = active && !dying && holder && holder->shown;
    // Objects further down depend on this one only through `shown`, so if that is unchanged the
    // branch needs no visit.
    if (now == shown) return;
    shown = now;
    for (const auto& component : components) {
        if (!shown) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : children) child->MarkShown(affected);
}

void Object::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("{} has no {}", Path(), TypeName(type)));
}

}  // namespace engine
