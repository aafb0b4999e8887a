// A node of the scene tree. It owns its children and its components. A pointer or a reference to one is
// good until the frame ends; whatever lasts longer holds a Ref.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

class Object : public Owner {
public:
    // A shown, empty object in the current scene.
    static Object& Create(std::string name, Object* parent = nullptr);
    // The first shown object of that name anywhere, or the end of a path such as "Player/Circle" from it.
    static Object* Find(std::string_view path);

    std::string name;
    std::string tag;
    // Siblings are drawn by rising layer, then in tree order.
    int layer = 0;
    // An object at the top of the tree with this set outlives scene loads.
    bool persistent = false;
    // What it and all below it show is drawn into another picture, such as a map's ground, so that the
    // drawing leaves it out.
    bool drawnElsewhere = false;
    Transform transform{*this};

    // Runs OnDisable and OnDestroy, and takes the object out of the tree at once.
    void Destroy();
    // Drops the deferred calls of this object and all that it holds, as when a pool takes it back.
    void EndUseOfTree();

    void SetActive(bool on);
    bool IsActive() const { return active; }
    // Active, and so is everything above it.
    bool IsShown() const { return shown; }

    Object* Parent() const { return holder && holder->holder ? holder : nullptr; }
    // Appends it as the last child and keeps its place in the world.
    void SetParent(Object* parent);
    bool IsWithin(const Object& ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    std::string Path() const;

    // These include hidden children.
    int ChildCount() const { return static_cast<int>(children.size()); }
    Object& Child(int index) const;
    Object* Child(std::string_view childName) const;
    // A copy, so the tree may change while it is walked.
    std::vector<Object*> Children() const;
    // Follows names parted by "/" through shown children only.
    Object* FindChild(std::string_view path);

    template <class T>
    T& AddComponent() {
        auto& component = static_cast<T&>(Attach(Component::Make<T>()));
        Bring(component);
        return component;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    // Throws when there is none.
    template <class T>
    T& Require() const {
        if (T* component = GetComponent<T>()) return *component;
        ThrowMissing(typeid(T));
    }

    template <class T>
    T& GetOrAddComponent() {
        T* component = GetComponent<T>();
        return component ? *component : AddComponent<T>();
    }

    // These begin with the object itself, and include hidden objects.
    template <class T>
    T* GetComponentInParents() const {
        T* component = GetComponent<T>();
        return component || !Parent() ? component : Parent()->GetComponentInParents<T>();
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren() {
        std::vector<T*> found;
        Visit([&](Object& each) {
            for (const auto& component : each.components) {
                if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
            }
        });
        return found;
    }

    // Calls `visit` on this object and all below it, in tree order. It must leave the tree as it is.
    template <class Visitor>
    void Visit(Visitor&& visit) {
        visit(*this);
        for (const auto& child : children) child->Visit(visit);
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

private:
    friend class Assembly;
    friend class Stage;

    Object() = default;

    Object& Adopt(std::unique_ptr<Object> child);
    std::unique_ptr<Object> Detach();
    Component& Attach(std::unique_ptr<Component> component);
    static void Bring(Component& component);
    // Brings `shown` up to date in the whole subtree, and only then runs the hooks.
    void RefreshShown();
    void MarkShown(std::vector<Component*>& affected);
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    Object* holder = nullptr;  // the parent, or the stage's root
    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Component>> components;
    bool active = true;
    bool shown = false;
    bool dying = false;
};

}  // namespace engine
