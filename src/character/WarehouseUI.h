// The warehouse screen: the current page above the bag. The feature menu opens it and has it redrawn.
#pragma once

#include <vector>

#include "core/EngineTypes.h"

namespace game {

class WarehouseUI : public Component {
public:
    void Declare(Fields& fields) override;
    void Start() override;

private:
    Ref<Object> bagContent;
    Ref<Object> wareContent;
    Ref<Button> sortAllButton;
    // Each is named by the number of its page.
    std::vector<Ref<Toggle>> warePageToggles;
};

}  // namespace game
