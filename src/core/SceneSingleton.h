// The base of a persistent component that is found through an object named after its type.
#pragma once

#include "core/EngineTypes.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Stage.h"

namespace game {

template <class T>
class SceneSingleton : public Component {
public:
    // Null while the engine is not running.
    static T* Instance() {
        if (!mInstance && engine::Stage::Exists()) {
            Object* found = Object::Find(Name());
            mInstance = &(found ? *found : Object::Create(Name())).GetOrAddComponent<T>();
            mInstance->Init();
        }
        return mInstance.Get();
    }

    virtual void Init() {}
    virtual void OnAwake() {}
    virtual void OnStart() {}
    void DestroyThis() { GetObject().Destroy(); }

    void Awake() final {
        if (!mInstance) {
            GetObject().name = Name();
            mInstance = static_cast<T*>(this);
        }
        GetObject().persistent = true;
        OnAwake();
    }
    void Start() final { OnStart(); }

private:
    static std::string Name() { return engine::TypeName(typeid(T)); }

    static inline Ref<T> mInstance;
};

}  // namespace game
