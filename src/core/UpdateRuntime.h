// Offers the steps of the frame to code that is not a component.
#pragma once

#include "core/SceneSingleton.h"
#include "engine/base/Signal.h"
#include "engine/scene/Time.h"

namespace game {

class UpdateRuntime : public SceneSingleton<UpdateRuntime> {
public:
    engine::Signal<> OnUpdate;
    // With the frame's length in seconds.
    engine::Signal<float> OnUpdateExpend;
    engine::Signal<> OnFixedUpdate;
    engine::Signal<> OnLateUpdate;
    // Last in the frame, just before it is drawn.
    engine::Signal<> OnGUIUpdate;
    // Raised only by a tool that draws debugging marks; the game has none.
    engine::Signal<> OnDrawGizmosUpdate;
    engine::Signal<> OnApplicationExit;

    void Init() override { GetObject().persistent = true; }
    void FixedUpdate() override { OnFixedUpdate.Invoke(); }
    void Update() override {
        OnUpdate.Invoke();
        OnUpdateExpend.Invoke(static_cast<float>(engine::Time::Delta()));
    }
    void LateUpdate() override {
        OnLateUpdate.Invoke();
        OnGUIUpdate.Invoke();
    }
    void OnQuit() override { OnApplicationExit.Invoke(); }
};

}  // namespace game
