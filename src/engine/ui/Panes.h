// Sets the shown children side by side and sizes the object to them. They are Columns, and all become as tall
// as the tallest of them needs.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Panes : public Component {
public:
    void Declare(Fields& fields) override;
    void Arrange() override;

    float spacing = 0;
    float width = 0;      // of each of several
    float loneWidth = 0;  // of one that is shown alone
};

}  // namespace engine
