// Makes an object at the top of the tree the size of the screen. All below it is interface: drawn over
// the world, and reached by the pointer.
#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace engine {

class Canvas : public Component {
public:
    void Declare(Fields& fields) override;
    void OnLoaded() override;

    // Fills what the screen leaves over of the window.
    Color surround{0, 0, 0, 1};
};

}  // namespace engine
