// One offer on the store's page: the item, the pieces that one purchase gives, and the price. It is
// pooled, so it binds its buttons at every use.
#pragma once

#include <string>

#include "config/StoreTable.h"
#include "core/EngineTypes.h"

namespace game {

class ItemTile;

class StoreItem : public Component {
public:
    void Declare(Fields& fields) override;

    void Init(const StoreOffer& shown);
    // "1,500 金币" and the like: the price of one purchase and what it is paid in.
    static std::string SpendText(const StoreOffer& offer);

private:
    // An offer of several pieces buys one purchase at once; single pieces ask how many first.
    void Buy() const;

    Ref<ItemTile> storeIcon;
    Ref<Text> storeName;
    Ref<Text> storeCount;
    Ref<Button> storeBuyButton;
    Ref<Button> storeInfoButton;
    Ref<Text> storeSpend;
    StoreOffer offer;
};

}  // namespace game
