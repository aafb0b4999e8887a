// Puts the shown children in the middles of equal cells, row by row from the top. The columns are centred.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Grid : public Component {
public:
    void Declare(Fields& fields) override;
    void Arrange() override;

    int columns = 1;
    Vec2 cell{100};
    Insets padding;
    // Makes the object as tall as its rows need.
    bool fit = true;
};

}  // namespace engine
