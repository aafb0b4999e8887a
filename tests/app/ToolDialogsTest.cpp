// The dialogs that raw ore and bless oil open from the bag, and the question about the time away, in the
// real game.
#include <fmt/format.h>

#include "GameTest.h"
#include "character/BagItemManager.h"
#include "character/EquipDataManager.h"
#include "character/LootpropGenerate.h"
#include "character/PlayerDataManager.h"
#include "character/UserAttriManager.h"
#include "core/SceneMgr.h"
#include "core/TimeManager.h"
#include "screens/DialogManager.h"

namespace game {
namespace {

constexpr int SWORD = 10000;

class ToolDialogs : public test::GameTest {
protected:
    ToolDialogs() {
        Play("include steps/enter.play\nwait 1");
        for (BagItemAttr& slot : Bag()) slot.clear();
        BagItemManager::Instance().UpdateBagItem();
    }

    static ItemSlots& Bag() { return *BagItemManager::Instance().bagItemAttrs; }
    static PlayerData& Player() { return *PlayerDataManager::Instance().playerData; }
    static int Count(int id) { return BagItemManager::Instance().GetItemCountInBag(id); }
    static void Give(int id, int count) {
        BagItemAttr stack(LootpropGenerate::GenerateDefault(id), count);
        BagItemManager::Instance().AddItemToBag(stack, GlobalConfig::BAG_ITEM_TYPE);
    }
    static int IndexOf(int id) {
        for (int i = 0; i < GlobalConfig::BAG_ITEM_COUNT; ++i) {
            if (Bag()[i].ItemId == id) return i;
        }
        return -1;
    }
    static ItemData& Weapon() { return *EquipDataManager::Instance().GetWorn(GlobalConfig::WeaponType); }
    void Wear(int id) {
        Give(id, 1);
        ASSERT_TRUE(EquipDataManager::Instance().AddEquipment(IndexOf(id)));
    }
};

TEST_F(ToolDialogs, PurifyingSpendsGoldAndOreAndKeepsOnlyOresOfTheChosenPurity) {
    Player().Money = 350000;
    Give(GlobalConfig::OreStone, 5);
    BagItemManager::Instance().UseItem(IndexOf(GlobalConfig::OreStone));
    // Ten tries, of which the gold pays for three; every ore is kept at purity 0.
    Play(
        "expect DialogUI.PurifyStoneDialog\ntap DialogUI.BtnPurifyTen\nexpect Popup 金币不足\n"
        "hidden DialogUI.PurifyStoneDialog");
    EXPECT_EQ(Player().Money, 50000);
    EXPECT_EQ(Count(GlobalConfig::OreStone), 2);
    EXPECT_EQ(Count(GlobalConfig::Ore), 3);
    for (const BagItemAttr& slot : Bag()) {
        if (slot.ItemId == GlobalConfig::Ore) {
            EXPECT_THAT(slot.ItemData->PurifyNumber, testing::AllOf(testing::Ge(1), testing::Le(99)));
        }
    }

    // At filter 90, ores below it are spent without a result.
    BagItemManager::Instance().ConsumeBagItemByID(GlobalConfig::Ore, 3);
    Player().Money = 10'000'000;
    BagItemManager::Instance().UseItem(IndexOf(GlobalConfig::OreStone));
    Play(
        "tap DialogUI.dropDownPurificationStoneFilter\ntap \"90\"\ntap DialogUI.BtnPurifyTen\n"
        "expect Popup 金晶原矿不足");
    EXPECT_EQ(Count(GlobalConfig::OreStone), 0);
    EXPECT_EQ(Player().Money, 10'000'000 - 200000);
    for (const BagItemAttr& slot : Bag()) {
        if (slot.ItemId == GlobalConfig::Ore) {
            EXPECT_GE(slot.ItemData->PurifyNumber, 90);
        }
    }
}

TEST_F(ToolDialogs, BlessOilStopsAtTheTargetLuckAndTheTotalsFollowTheWeapon) {
    Wear(SWORD);
    Give(GlobalConfig::BlessOil, 100);
    const int luckBefore = UserAttriManager::Instance().userAttri.Luck;
    BagItemManager::Instance().UseItem(IndexOf(GlobalConfig::BlessOil));
    // At the target of 0 nothing is spent.
    Play("expect DialogUI.BlessOilDialog\ntap DialogUI.BtnBlessHundred\nhidden DialogUI.BlessOilDialog");
    EXPECT_EQ(Count(GlobalConfig::BlessOil), 100);
    EXPECT_EQ(Weapon().ItemLuck, 0);

    BagItemManager::Instance().UseItem(IndexOf(GlobalConfig::BlessOil));
    Play(
        "tap DialogUI.dropDownBlessOilFilter\ntap \"3\"\ntap DialogUI.BtnBlessHundred\nhidden "
        "DialogUI.BlessOilDialog");
    EXPECT_EQ(Weapon().ItemLuck, 3);
    EXPECT_LT(Count(GlobalConfig::BlessOil), 97);
    EXPECT_EQ(UserAttriManager::Instance().userAttri.Luck, luckBefore + 3);
}

TEST_F(ToolDialogs, BlessOilWantsAWornWeapon) {
    Give(GlobalConfig::BlessOil, 3);
    BagItemManager::Instance().UseItem(IndexOf(GlobalConfig::BlessOil));
    Play(
        "tap DialogUI.dropDownBlessOilFilter\ntap \"7\"\ntap DialogUI.BtnBlessTen\nexpect Popup "
        "请装备武器后进行祈福");
    EXPECT_EQ(Count(GlobalConfig::BlessOil), 3);
    Play("tap DialogUI.BlessOilDialog/Window/Close\nhidden DialogUI.BlessOilDialog");
}

TEST_F(ToolDialogs, TheQuestionAboutTheTimeAwayIsClearedOnlyByAnAnswer) {
    const std::int64_t now = TimeManager::Instance().GetCurTimeStamp();
    struct Case {
        std::vector<float> offLineData;
        std::string_view waves;
    };
    // Without the figures of the idle start there are no waves, and nothing fails.
    for (const Case& each : {Case{{}, "杀怪波数：0"}, Case{{1, 3, 2.5f}, "杀怪波数：40"}}) {
        Player().IsOffLine = true;
        Player().OffLineTime = now - 100;
        Player().offLineData = each.offLineData;
        Player().OfflineMap = 1;
        DialogManager::Instance().InitOffLineDialog();
        Play(fmt::format(
            "expect DialogUI.checkPageContent 挂机时间(秒)：100\nexpect DialogUI.checkPageContent {}",
            each.waves));
        // Open, the question still stands: a save now asks it again at the next start.
        EXPECT_TRUE(Player().IsOffLine);
        Play("tap DialogUI.yesButton\nhidden DialogUI.OffLineDialog");
        EXPECT_FALSE(Player().IsOffLine);
    }

    // The answer "no" gives the earnings up, and a later start does not ask again.
    Player().IsOffLine = true;
    DialogManager::Instance().InitOffLineDialog();
    Play("tap DialogUI.noButton\nhidden DialogUI.OffLineDialog");
    EXPECT_FALSE(Player().IsOffLine);
}

}  // namespace
}  // namespace game
