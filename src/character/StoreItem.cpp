/*
 * Fills one pooled store row from an offer and passes its clicks on. Init copies the offer into
 * the row, and the button handlers read that copy when clicked. Purchases go to StoreManager,
 * either directly or through the amount dialog.
 */
#include "character/StoreItem.h"

#include "character/StoreManager.h"
#include "character/StoreRules.h"
#include "config/CsvDataMgr.h"
#include "config/GlobalConfig.h"
#include "core/ParseTool.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/DialogManager.h"
#include "screens/ItemTile.h"

namespace game {

void StoreItem::Declare(Fields& fields) {
    fields("storeIcon", storeIcon);
    fields("storeName", storeName);
    fields("storeCount", storeCount);
    fields("storeBuyButton", storeBuyButton);
    fields("storeInfoButton", storeInfoButton);
    fields("storeSpend", storeSpend);
}

void StoreItem::Init(const StoreOffer& shown) {
    // Stored first, since the lines below and both handlers read the member and not the argument.
    offer = shown;
    const EquipConfig& row = CsvDataMgr::EquipTable.Require(offer.itemId);
    storeIcon->Show(row);
    storeCount->SetText(std::to_string(offer.quantity));
    storeName->SetText(row.name);
    storeSpend->SetText(SpendText(offer));
    storeBuyButton->onClick.SetListener(*this, [this] { Buy(); });
    storeInfoButton->onClick.SetListener(*this,
                                         [this] { DialogManager::Instance().ShowStoreDialog(offer.itemId); });
}

std::string StoreItem::SpendText(const StoreOffer& offer) {
    std::string word;
    if (offer.priceType == StoreRules::GOLD) {
        word = "金币";
    } else if (offer.priceType == StoreRules::YUAN_BAO) {
        word = "元宝";
    } else {
        // Any other price type is the id of an item that is handed over as payment, so the item's
        // name serves as the currency.
        word = CsvDataMgr::EquipTable.Require(offer.priceType).name;
    }
    return ParseTool::FormatNumber(offer.price) + " " + word;
}

void StoreItem::Buy() const {
    // An offer of 10 pieces buys one unit, which is 10 pieces, without asking.
    if (offer.quantity != 1) return StoreManager::Instance().BuyItem(offer, 1);
    // The dialog outlives this row when the tab changes, so it keeps the offer itself.
    DialogManager::Instance().OpenSliderItemDialog(
        StoreRules::MAX_UNITS, GlobalConfig::BUY_ITEM_DIALOG,
        [offer = offer](int units) { StoreManager::Instance().BuyItem(offer, units); });
}

}  // namespace game
