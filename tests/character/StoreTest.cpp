// Purchases with gold and with items: what is placed, what is charged, and what the player is told.
#include <climits>

#include "CharacterTest.h"
#include "character/StoreItem.h"
#include "character/StoreManager.h"
#include "character/StoreRules.h"

namespace game {
namespace {

using namespace testing;

class Store : public CharacterTest {
protected:
    static constexpr int OIL = 51, BRICK = 55;

    StoreManager& store = StoreManager::Instance();
};

TEST_F(Store, APurchasePlacesWhatIsPaidForAndFitsAndChargesForThat) {
    struct Case {
        const char* what;
        StoreOffer offer;
        int units;
        int money, oil;  // held before
        int freeSlots;   // the rest of the bag is full
        int placed;      // pieces of the offer's item in the bag afterwards
        int moneyAfter, oilAfter;
        const char* popup;
    };
    const Case cases[] = {
        {"10 a unit, enough", {POTION, 10, 1, 100}, 1, 250, 0, 80, 10, 150, 0, "购买成功"},
        {"10 a unit, too little", {POTION, 10, 1, 100}, 1, 50, 0, 80, 0, 50, 0, "金币不足"},
        {"single pieces, some", {POTION, 1, 1, 30}, 5, 100, 0, 80, 3, 10, 0, "购买成功"},
        {"a unit begun is charged", {POTION, 10, 1, 100}, 1, 250, 0, 0, 4, 150, 0, "购买成功"},
        {"nothing fits", {POTION, 10, 1, 100}, 1, 250, 0, -1, 0, 250, 0, "购买失败"},
        {"paid with oil", {POTION, 1, OIL, 2}, 3, 0, 5, 80, 2, 0, 1, "购买成功"},
        {"oil, too little", {POTION, 1, OIL, 2}, 3, 0, 1, 80, 0, 0, 1, "祝福油不足"},
        {"free", {POTION, 1, 1, 0}, 2, 0, 0, 80, 2, 0, 0, "购买成功"},
        // 999 units at two thousand million each: the total is far beyond an int.
        {"a wide total",
         {BRICK, 1, 1, 2'000'000'000},
         999,
         INT_MAX,
         0,
         80,
         1,
         INT_MAX - 2'000'000'000,
         0,
         "购买成功"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (BagItemAttr& slot : save.bagItemAttrs) slot.clear();
        save.playerData.Money = c.money;
        if (c.oil > 0) Slot(79) = Stack(OIL, c.oil);
        // Slot 0 holds 6 potions, so that a short stack takes some.
        if (c.freeSlots == 0) Slot(0) = Stack(POTION, 6);
        if (c.freeSlots <= 0) FillEmptySlots();
        const int potionsBefore = bag.GetItemCountInBag(POTION);
        Object::Find("Lines")->Parent()->Child("Popup")->Require<Text>().SetText("");

        store.BuyItem(c.offer, c.units);
        EXPECT_EQ(bag.GetItemCountInBag(c.offer.itemId) - (c.offer.itemId == POTION ? potionsBefore : 0),
                  c.placed);
        EXPECT_EQ(save.playerData.Money, c.moneyAfter);
        EXPECT_EQ(bag.GetItemCountInBag(OIL), c.oilAfter);
        EXPECT_EQ(Popup(), c.popup);
        TakeLines();
    }
}

TEST_F(Store, TheLogNamesWhatWasBoughtOrWhatDidNotFit) {
    save.playerData.Money = 1000;
    store.BuyItem({POTION, 10, 1, 100}, 1);
    FillEmptySlots();
    store.BuyItem({STONE, 5, 1, 100}, 1);
    EXPECT_THAT(TakeLines(), ElementsAre("已购买 药 * 10", "背包格子/负重已满，购买 石 * 5 失败！"));
    EXPECT_EQ(save.playerData.Money, 900);
}

TEST_F(Store, AnOfferShowsItsPriceAndWhatItIsPaidIn) {
    EXPECT_EQ(StoreItem::SpendText({POTION, 10, 1, 1500}), "1500 金币");
    EXPECT_EQ(StoreItem::SpendText({POTION, 1, 2, 35}), "35 元宝");
    EXPECT_EQ(StoreItem::SpendText({POTION, 1, OIL, 520000}), "52.00万 油");
    EXPECT_EQ(StoreRules::Charge({POTION, 10, 1, 100}, 11), 200);
    EXPECT_EQ(StoreRules::Charge({POTION, 1, 1, 2'000'000'000}, 3), 6'000'000'000);
}

}  // namespace
}  // namespace game
