// Holds every scene object and runs the components' per-frame hooks, in the order in which they started.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/Service.h"
#include "engine/scene/Object.h"

namespace engine {

class Stage : public Service<Stage> {
public:
    Stage();

    // Above the objects that have no parent. It is not part of any path.
    Object& Root() { return root; }

    // The first component of that type on a shown object.
    template <class T>
    T* FindComponent() {
        for (T* component : root.GetComponentsInChildren<T>()) {
            if (component->GetObject().IsShown()) return component;
        }
        return nullptr;
    }

    // The steps of a frame, for the engine's loop.
    void RunStarts();
    void RunHook(void (Component::*hook)());
    void FreeDestroyed();
    void DestroyAll(bool persistentToo);

private:
    friend class Component;
    friend class Object;

    void NoteRunningChanged(Component& component);
    void List(Component& component);
    void Bury(std::unique_ptr<Object> object) { destroyed.push_back(std::move(object)); }

    Object root;
    std::vector<Ref<Component>> unstarted;
    std::vector<Component*> ticking;
    bool someStopped = false;
    std::vector<std::unique_ptr<Object>> destroyed;
};

}  // namespace engine
