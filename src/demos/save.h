// Shows the demonstration cipher at work on a small file, and hands the premium currency's local amount a
// fixed enciphered amount. It runs when it starts; `get` logs that amount.
#pragma once

#include "core/EngineTypes.h"

namespace game {

class save : public Component {
public:
    void Declare(Fields& fields) override;
    void Start() override;

    void get();
};

}  // namespace game
