/*
 * Connects the four tab toggles to StoreManager and gives its rows their place in the list.
 */
#include "character/StoreUI.h"

#include "character/StoreManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Toggle.h"

namespace game {

void StoreUI::Declare(Fields& fields) {
    fields("storeContent", storeContent);
    fields("medicineStoreToggle", medicineStoreToggle);
    fields("moneyStoreToggle", moneyStoreToggle);
    fields("goldCoinStoreToggle", goldCoinStoreToggle);
    fields("rareStoreToggle", rareStoreToggle);
}

void StoreUI::Start() {
    StoreManager& store = StoreManager::Instance();
    store.storeUI = this;
    // Each listener copies its member pointer, since the list of pairs is gone once the loop ends.
    for (const auto& [toggle, init] : {std::pair{&medicineStoreToggle, &StoreManager::InitMedicineStore},
                                       {&moneyStoreToggle, &StoreManager::InitMoneyStore},
                                       {&goldCoinStoreToggle, &StoreManager::InitGoldCoinStore},
                                       {&rareStoreToggle, &StoreManager::InitRareStore}}) {
        (*toggle)->onValueChanged.SetListener(*this, [init](bool on) {
            // A toggle going off is reported too; only the one going on builds a list.
            if (on) (StoreManager::Instance().*init)();
        });
    }
    // Fills the first list without waiting for a toggle to change.
    store.InitMedicineStore();
}

void StoreUI::PlaceRow(Object& row) {
    row.SetParent(storeContent.Get());
    row.transform.localScale = Vec3(1);
}

}  // namespace game
