// A component whose per-frame steps run in the order of `callLevel`, lowest first, from when it is first
// enabled until it is destroyed.
#pragma once

#include "core/EngineTypes.h"
#include "core/UpdateManager.h"

namespace game {

class UpdateExtend : public Component {
public:
    virtual void OnUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnGUIUpdate() {}

    void UpdateEx() { OnUpdate(); }
    void FixedUpdateEx() { OnFixedUpdate(); }
    void LateUpdateEx() { OnLateUpdate(); }
    void OnGUIEx() { OnGUIUpdate(); }

    void OnEnable() override { UpdateManager::Add(*this); }
    void OnDestroy() override { UpdateManager::Remove(*this); }

    int callLevel = 1;
};

}  // namespace game
