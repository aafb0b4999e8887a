/*
 * Passes requests on to the registered DialogUI, choosing the item dialog by the kind of slot, and
 * drops them while no panel is registered.
 */
#include "screens/DialogManager.h"

#include "config/GlobalConfig.h"
#include "screens/DialogUI.h"

namespace game {

void DialogManager::ShowCompareDialog(int index, int type, Object* selected) {
    // This comes before the panel check, so the remembered marker changes even when no dialog
    // opens. A null `selected` is fine: the next tap then has nothing to hide. The new marker is
    // not switched on here.
    if (curSelected) curSelected->SetActive(false);
    curSelected = selected;
    if (!dialogUI) return;
    switch (type) {
        case GlobalConfig::BAG_ITEM_TYPE: return dialogUI->DealCompareDialog(index);
        case GlobalConfig::WAREHOUSE_BAG_ITEM_TYPE: return dialogUI->DearWarehouseDialog(index, true);
        case GlobalConfig::WAREHOUSE_ITEM_TYPE: return dialogUI->DearWarehouseDialog(index, false);
        default: return;
    }
}

void DialogManager::showEquipInfoDialog(int itemId, std::function<void()> refreshAction) const {
    if (dialogUI) dialogUI->DearOtherCompare(itemId, true, std::move(refreshAction));
}

void DialogManager::ShowStoreDialog(int itemId) const {
    if (dialogUI) dialogUI->DearStoreDialog(itemId);
}

void DialogManager::OpenSliderItemDialog(int count, std::string_view title,
                                         std::function<void(int)> action) const {
    if (dialogUI) dialogUI->SliderItemDialog(count, title, std::move(action));
}

}  // namespace game
