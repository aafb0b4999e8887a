// Premium purchases against a scripted game server: the goods come only with the server's yes.
#include <fmt/core.h>

#include "OnlineTest.h"
#include "character/BagItemManager.h"
#include "character/CurrencyManager.h"
#include "character/EquipDataManager.h"
#include "character/LootpropGenerate.h"
#include "character/PlayerDataManager.h"
#include "character/SaveDataManager.h"
#include "character/StoreManager.h"
#include "character/WarehouseDataManager.h"
#include "config/CsvDataMgr.h"

namespace game {
namespace {

using namespace testing;
using Currency = CurrencyManager;

class StorePurchaseTest : public test::OnlineTest {
protected:
    static constexpr int POTION = 10, RING = 18001;
    // 20 potions for 5, and a ring for 30.
    static constexpr StoreOffer POTIONS{POTION, 20, 2, 5}, RINGS{RING, 1, 2, 30};

    StorePurchaseTest() {
        CsvDataMgr::EquipTable = EquipTable(
            "id,name,type,desc,attr,condition,JiaGe,weight,stack\n"
            "10,药,2,,,,5,0,10\n"
            "52,矿,4,,,,0,0,1\n"
            "18001,戒,18,,,,0,1,1\n");
        SaveDataManager::Instance().saveData = std::make_shared<SaveData>();
        PlayerDataManager::Instance().InitPlayerData();
        bag.Init();
        WarehouseDataManager::Instance().InitWarehouseData();
        EquipDataManager::Instance().InitEquipData();
        SaveDataManager::Instance().saveData->playerData.Level = 1;
        PlayerDataManager::Instance().InitComputeData();
        Currency::LocalYuanBaoCount = 100;
    }
    ~StorePurchaseTest() override {
        Currency::LocalYuanBaoCount = 0;
        CsvDataMgr::Unload();
    }

    // Until the charge has its answer, within two seconds.
    void Settle() {
        for (int frame = 0; frame < 120 && store.IsCharging(); ++frame) RunFrames(1);
        RunFrames();
    }
    int Count(int id) { return bag.GetItemCountInBag(id); }
    std::string Paths() {
        std::string paths;
        for (const auto& request : Requests()) paths += request.path + " ";
        return paths;
    }

    BagItemManager& bag = BagItemManager::Instance();
    StoreManager& store = StoreManager::Instance();
};

TEST_F(StorePurchaseTest, GoodsComeOnlyWhenTheServerTakesTheCharge) {
    struct Case {
        const char* what;
        Reply reply;
        int potions;  // in the bag afterwards
        int balance;  // the mirror afterwards
        bool askedAgain;
    };
    const Case cases[] = {
        {"accepted", {R"({"code":0,"data":"90"})"}, 40, 90, false},
        {"refused", {R"({"code":1,"data":"0","msg":"余额不足"})"}, 0, 100, false},
        {"cut off", {R"({"code":0,"da)"}, 0, 100, true},
        {"never answered", SILENCE, 0, 100, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (BagItemAttr& slot : *bag.bagItemAttrs) slot.clear();
        Currency::LocalYuanBaoCount = 100;
        Answer(c.reply);
        const auto before = Requests().size();
        store.BuyItem(POTIONS, 2);
        // Nothing is handed over before the answer, and a second purchase waits for it.
        store.BuyItem(POTIONS, 1);
        EXPECT_EQ(Count(POTION), 0);
        EXPECT_TRUE(bag.HoldsRoom());
        Settle();
        Answer({R"({"code":0,"data":"100"})"});
        RunFrames();
        EXPECT_EQ(Count(POTION), c.potions);
        EXPECT_FALSE(bag.HoldsRoom());
        EXPECT_FALSE(store.IsCharging());
        if (!c.askedAgain) {
            EXPECT_EQ(Currency::LocalYuanBaoCount, c.balance);
        }
        const auto after = Requests();
        ASSERT_GE(after.size(), before + 1);
        EXPECT_EQ(after[before].path, "/game/olvantis/rich/editYuanBao4auto.do");
        EXPECT_THAT(Decipher(after[before].body), HasSubstr("yuanBaoCount=10"));
        // One charge only, and a balance request after a silence.
        EXPECT_EQ(after.size() - before, c.askedAgain ? 2U : 1U) << Paths();
        if (c.askedAgain) {
            EXPECT_EQ(after.back().path, "/game/olvantis/rich/getYuanBao.do");
        }
    }
}

TEST_F(StorePurchaseTest, TheChargeCoversWhatFitsAndLootLeavesTheHeldRoomAlone) {
    for (BagItemAttr& slot : *bag.bagItemAttrs) slot = {LootpropGenerate::GenerateDefault(52), 1};
    bag.bagItemAttrs->at(70).clear();
    bag.bagItemAttrs->at(75) = {LootpropGenerate::GenerateDefault(POTION), 7};
    Answer({R"({"code":0,"data":"95"})"});
    // 20 potions: 10 fit in slot 70 and 3 on top of slot 75, so one unit of the offer is charged.
    store.BuyItem(POTIONS, 1);
    bag.PushItemsToBag({LootpropGenerate::GenerateDefault(POTION), 5});
    bag.PushItemsToBag({LootpropGenerate::GenerateDefault(RING), 1});
    EXPECT_EQ(Count(POTION), 7);
    Settle();
    EXPECT_THAT(Decipher(Requests().back().body), HasSubstr("yuanBaoCount=5"));
    EXPECT_EQ(bag.bagItemAttrs->at(70).ItemCount, 10);
    EXPECT_EQ(bag.bagItemAttrs->at(75).ItemCount, 10);
    EXPECT_EQ(Count(RING), 0);

    // With the bag full nothing is asked of the server.
    const auto before = Requests().size();
    store.BuyItem(RINGS, 1);
    RunFrames();
    EXPECT_EQ(Requests().size(), before);
    EXPECT_FALSE(bag.HoldsRoom());
}

TEST_F(StorePurchaseTest, SortingTheBagMovesTheHeldRoomWithIt) {
    for (BagItemAttr& slot : *bag.bagItemAttrs) slot = {LootpropGenerate::GenerateDefault(52), 1};
    bag.bagItemAttrs->at(3).clear();
    bag.bagItemAttrs->at(40) = {LootpropGenerate::GenerateDefault(POTION), 7};
    Answer({R"({"code":0,"data":"95"})"});
    store.BuyItem(POTIONS, 1);
    bag.SortAllItems();
    // The one empty slot is held, wherever the sort has put it.
    bag.PushItemsToBag({LootpropGenerate::GenerateDefault(52), 1});
    Settle();
    EXPECT_EQ(Count(POTION), 20);
    EXPECT_EQ(bag.GetRemainGrids(), 0);
}

}  // namespace
}  // namespace game
