// A control that is clicked.
#pragma once

#include "engine/base/Signal.h"
#include "engine/ui/Control.h"

namespace engine {

class Button : public Control {
public:
    void Declare(Fields& fields) override;
    void OnPointerClick(const PointerEvent&) override;

    Signal<> onClick;
    // It ends the program, so random playtests leave it alone.
    bool quits = false;
};

}  // namespace engine
