// Sizes the object to its Text: its height if the text wraps, and otherwise its width.
#pragma once

#include "engine/ui/Text.h"

namespace engine {

class FitText : public Component {
public:
    void Declare(Fields& fields) override;
    void OnLoaded() override;
    void Arrange() override;

    float least = 0;
    float most = SCREEN_SIZE.y;
};

}  // namespace engine
