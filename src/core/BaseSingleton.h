// The base of the managers that live on a scene object. The first of a type wins and outlives scene
// loads; a later one destroys its own object. A manager that overrides Awake calls this one first.
#pragma once

#include "core/EngineTypes.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Stage.h"

namespace game {

template <class T>
class BaseSingleton : public Component {
public:
    // The one in the scene, or else a new one on an object named after the type.
    static T& Instance() {
        if (!instance) instance = engine::Stage::Get().FindComponent<T>();
        if (!instance) instance = &Object::Create(engine::TypeName(typeid(T))).AddComponent<T>();
        return *instance;
    }

    void Awake() override {
        if (instance && instance.Get() != this) return GetObject().Destroy();
        instance = static_cast<T*>(this);
        GetObject().persistent = true;
    }

private:
    static inline Ref<T> instance;
};

class MasterSingleton : public BaseSingleton<MasterSingleton> {};

}  // namespace game
