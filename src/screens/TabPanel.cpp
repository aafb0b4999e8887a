#include "screens/TabPanel.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "screens/UIManager.h"

namespace game {

void TabPanel::Declare(Fields& fields) {
    fields("button", button);
    fields("panel", panel);
    fields("selected", selected);
    fields("unSelected", unSelected);
    fields.Action("TabClick", [this] { TabClick(); });
}

void TabPanel::Start() {
    button->onClick.SetListener(*this, [this] { TabClick(); });
}

void TabPanel::TabClick() {
    if (panel->IsActive()) {
        UIManager::ClosePanel(*panel, selected.Get(), unSelected.Get());
    } else {
        UIManager::ShowPanel(*panel, selected.Get(), unSelected.Get());
    }
}

}  // namespace game
