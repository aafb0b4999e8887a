/*
 * Links the bag's widgets to BagItemManager, which holds the goods and does the work behind the
 * buttons. Start collects the slot views, registers this panel with the manager, hands out the
 * starting kit once and then draws the bag. After that the tab button opens and closes the panel,
 * and UpdateWeight shows the weight figures it is given.
 */
#include "character/BagUI.h"

#include "character/BagItemManager.h"
#include "character/LootpropGenerate.h"
#include "character/SaveDataManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/UIManager.h"

namespace game {

namespace {

// The first two ids go through GenerateKit, while the orbs are built straight from their ids.
constexpr int KIT_SWORD = 10000;
constexpr int KIT_CLOTHES = 11002;
constexpr int KIT_PLAIN_ORB = 56;
constexpr int KIT_FINE_ORB = 57;
// The share itself already counts as heavy: 90 of 100 gets heavyColor, 89 does not.
constexpr float HEAVY_SHARE = 0.9f;

}  // namespace

void BagUI::Declare(Fields& fields) {
    fields("bagContent", bagContent);
    fields("backPackButton", backPackButton);
    fields("backPackSelect", backPackSelect);
    fields("backPackUnSelect", backPackUnSelect);
    fields("backPackExpand", backPackExpand);
    fields("backPackDot", backPackDot);
    fields("sortAllButton", sortAllButton);
    fields("sellAllButton", sellAllButton);
    fields("curWeights", curWeights);
    fields("maxWeights", maxWeights);
    fields("weightBars", weightBars);
    fields("lightColor", lightColor);
    fields("heavyColor", heavyColor);
    fields.Action("BackpackButtonClick", [this] { BackpackButtonClick(); });
}

// The order matters. The slot views and bagUI are in place before the kit goes in, because that
// intake already redraws the bag. HideDot comes last, so the tab starts without a dot whatever the
// earlier steps did.
void BagUI::Start() {
    InitBagUISlots();
    BagItemManager::Instance().bagUI = this;
    CheckStartEquip();
    backPackButton->onClick.SetListener(*this, [this] { BackpackButtonClick(); });
    sortAllButton->onClick.SetListener(*this, [] { BagItemManager::Instance().SortAllItems(); });
    sellAllButton->onClick.SetListener(*this, [] { BagItemManager::Instance().SellAllItems(); });
    BagItemManager::Instance().UpdateBagItem();
    HideDot();
}

void BagUI::InitBagUISlots() {
    BagItemManager::Instance().bagItems.Collect(*bagContent);
}

void BagUI::CheckStartEquip() {
    // A reference into the save data, so setting it below marks the kit as given in the record
    // itself.
    bool& given = SaveDataManager::Instance().saveData->getStartEquip;
    if (given) return;
    for (const ItemData& item :
         {LootpropGenerate::GenerateKit(KIT_SWORD), LootpropGenerate::GenerateKit(KIT_CLOTHES),
          ItemData(KIT_PLAIN_ORB), ItemData(KIT_FINE_ORB)}) {
        // AddItemToBag changes the record it is given, so each item needs its own. Whatever finds
        // no room stays in `piece` and is gone at the end of the turn.
        BagItemAttr piece(item, 1);
        BagItemManager::Instance().AddItemToBag(piece, GlobalConfig::BAG_ITEM_TYPE);
    }
    given = true;
}

void BagUI::BackpackButtonClick() {
    // Closing needs no redraw and leaves the dot as it is.
    if (IsExpanded())
        return UIManager::ClosePanel(*backPackExpand, backPackSelect.Get(), backPackUnSelect.Get());
    UIManager::ShowPanel(*backPackExpand, backPackSelect.Get(), backPackUnSelect.Get());
    // This has to follow ShowPanel, because UpdateBagItem redraws only slots that are on the
    // screen.
    BagItemManager::Instance().UpdateBagItem();
    HideDot();
}

bool BagUI::IsExpanded() const {
    return backPackExpand->IsActive();
}

void BagUI::UpdateWeight(int curWeight, int maxWeight) {
    for (const auto& text : curWeights) text->SetText(std::to_string(curWeight) + "kg");
    for (const auto& text : maxWeights) text->SetText(std::to_string(maxWeight) + "kg");
    // A limit of 0 gives an empty, light bar instead of a division by zero. For example, 45 of 60
    // fills 0.75 in lightColor, and 57 of 60 fills 0.95 in heavyColor.
    const float share = maxWeight > 0 ? static_cast<float>(curWeight) / static_cast<float>(maxWeight) : 0;
    for (const auto& bar : weightBars) {
        bar->fillAmount = share;
        bar->color = share < HEAVY_SHARE ? lightColor : heavyColor;
    }
}

void BagUI::ShowDot() {
    backPackDot->SetActive(true);
}

void BagUI::HideDot() {
    backPackDot->SetActive(false);
}

}  // namespace game
