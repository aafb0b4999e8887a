// Reads an item id from its field. It only checks that the text is a number; nothing is granted.
#pragma once

#include "core/EngineTypes.h"

namespace game {

class EquTest : public Component {
public:
    void Declare(Fields& fields) override;

    // A text that is no decimal integer gives an error line.
    void AddEquById();

private:
    Ref<InputField> idInputField;
};

}  // namespace game
