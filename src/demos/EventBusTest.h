// Two handlers of a number, as an event would call them. No event names them; their buttons call them
// with the scene's `sample`.
#pragma once

#include "core/EngineTypes.h"

namespace game {

class EventBusTest : public Component {
public:
    void Declare(Fields& fields) override;

    void TestTEvent(int data);
    void TestTEvent1(int data);

private:
    int sample = 1;
};

}  // namespace game
