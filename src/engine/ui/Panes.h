// Sets the shown children side by side, each with an equal share of the width. They are Columns, and they and
// this object all become as tall as the tallest of them needs.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Panes : public Component {
public:
    void Declare(Fields& fields) override;
    void Arrange() override;

    float spacing = 0;
};

}  // namespace engine
