/*
 * Hands the slots of both sides to the manager and turns the page toggles into changes of its
 * current page.
 */
#include "character/WarehouseUI.h"

#include <spdlog/spdlog.h>

#include "character/WarehouseDataManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace game {

void WarehouseUI::Declare(Fields& fields) {
    fields("bagContent", bagContent);
    fields("wareContent", wareContent);
    fields("sortAllButton", sortAllButton);
    fields("warePageToggles", warePageToggles);
}

void WarehouseUI::Start() {
    auto& warehouse = WarehouseDataManager::Instance();
    warehouse.wareBagItems.Collect(*bagContent);
    warehouse.wareItems.Collect(*wareContent);
    for (int i = 0; i < std::ssize(warePageToggles); ++i) {
        Toggle& toggle = *warePageToggles[i];
        // The page comes from the object's name, and std::stoi throws if that does not begin with
        // a number.
        const int page = std::stoi(toggle.GetObject().name);
        // Goes by position in the list, not by page number.
        toggle.GetObject().SetActive(i < GlobalConfig::WAREHOUSE_PAGE_SIZE);
        // The manager outlives the scene, and keeps its page.
        if (page == warehouse.warehousePage) toggle.SetOn(true);
        // Attached after the toggle is set, so restoring the page does not run this handler.
        toggle.onValueChanged.SetListener(*this, [page](bool on) {
            if (!on) return;
            spdlog::debug("Warehouse page {} selected", page);
            // The page changes before the redraw, which has to show the new one.
            WarehouseDataManager::Instance().warehousePage = page;
            WarehouseDataManager::Instance().UpdateWareItem();
        });
    }
    sortAllButton->onClick.SetListener(*this, [] { WarehouseDataManager::Instance().SortAllItems(); });
}

}  // namespace game
