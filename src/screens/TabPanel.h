// Ties a panel to its tab, for a panel that has nothing to refresh when it opens.
#pragma once

#include "core/EngineTypes.h"

namespace game {

class TabPanel : public Component {
public:
    void Declare(Fields& fields) override;
    void Start() override;

private:
    void TabClick();

    Ref<Button> button;
    Ref<Object> panel;
    Ref<Object> selected;
    Ref<Object> unSelected;
};

}  // namespace game
