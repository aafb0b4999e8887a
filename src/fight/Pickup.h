// One row of the assistant's pickup list: an item's name, and whether fights and idling pick it up. Pressing
// the name turns both on, or both off when both are on. The row is pooled, so it binds at each Init.
#pragma once

#include <string>

#include "core/EngineTypes.h"

namespace game {

class Pickup : public Component {
public:
    void Declare(Fields& fields) override;

    void Init(const std::string& name, int id, bool isOnline, bool isOffline);

private:
    void NameClick();

    Ref<Button> pickNameButton;
    Ref<Text> pickNameText;
    // On means picked up.
    Ref<Toggle> pickToggleOnline;
    Ref<Toggle> pickToggleOffline;
    int itemId = 0;
};

}  // namespace game
