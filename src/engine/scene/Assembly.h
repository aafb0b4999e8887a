// Makes objects from a plan. They are built and bound apart from the stage, so a faulty file throws an
// AssetError with its name and line and leaves nothing behind; only then are they put in and woken.
#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/scene/Object.h"

namespace engine {

class Assembly {
public:
    // A clone at the prefab's own place within `parent`. Awake and OnEnable run inside the call.
    static Object& Instantiate(const Prefab& prefab, Object* parent = nullptr);
    // The same by path. Throws when there is no such prefab.
    static Object& Instantiate(std::string_view path, Object* parent = nullptr);
    // Destroys the objects that are not persistent, and brings in the scene's.
    static void ReplaceScene(const Prefab& scene);

private:
    Object& Build(const Prefab& plan, Object& parent);
    void Bind(Object& top);

    Object workbench;
    std::vector<std::pair<Component*, const Prefab::ComponentPlan*>> unbound;
};

}  // namespace engine
