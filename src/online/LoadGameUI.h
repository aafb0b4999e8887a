// The title screen. Its button loads the tables and goes through the loading bar into the menu scene.
#pragma once

#include "core/EngineTypes.h"

namespace game {

class LoadGameUI : public Component {
public:
    void Declare(Fields& fields) override;
    void Start() override;

private:
    Ref<Button> launchGame;
};

}  // namespace game
