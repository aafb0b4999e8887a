// A wait that a button press starts afresh.
#pragma once

#include "core/EngineTypes.h"
#include "engine/input/InputHandler.h"

namespace game {

class BtnManager : public Component {
public:
    void Burial(Button&, float seconds, const engine::PointerEvent&) {
        wait.Stop();
        wait = StartRoutine(Wait(seconds));
    }

private:
    static Routine Wait(float seconds) { co_await WaitSeconds(seconds); }

    RoutineHandle wait;
};

}  // namespace game
