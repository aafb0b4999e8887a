// The store's page: four tabs over a list of offers, which StoreManager fills.
#pragma once

#include "core/EngineTypes.h"

namespace game {

class StoreUI : public Component {
public:
    void Declare(Fields& fields) override;
    // Registers with the manager and shows the medicine tab.
    void Start() override;

    void PlaceRow(Object& row);

private:
    Ref<Object> storeContent;
    Ref<Toggle> medicineStoreToggle;
    Ref<Toggle> moneyStoreToggle;
    Ref<Toggle> goldCoinStoreToggle;
    Ref<Toggle> rareStoreToggle;
};

}  // namespace game
