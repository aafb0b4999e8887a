// Buying for ingots in the real game, against the embedded service: the goods come with its charge, and a
// charge that it refuses costs nothing and gives nothing.
#include "SaveTest.h"
#include "character/BagItemManager.h"
#include "character/CurrencyManager.h"
#include "online/GameCenter.h"

namespace game {
namespace {

class StoreScreen : public SaveTest {
protected:
    static constexpr int WATER = 31, SUPER_OIL = 51;

    static int Held(int id, const SaveData& record) {
        int count = 0;
        for (const BagItemAttr& slot : record.bagItemAttrs) {
            if (slot.IsNotEmpty() && slot.ItemId == id) count += slot.ItemCount;
        }
        return count;
    }
};

TEST_F(StoreScreen, AGoodForIngotsComesWithTheChargeAndARefusalGivesNothing) {
    Play("include steps/enter.play");
    CurrencyManager::AddYuanBao(GameCenter::Instance(), 10);
    driver.Wait(1);
    ASSERT_EQ(CurrencyManager::LocalYuanBaoCount, 10);

    Play(R"(tap "功能"
tap "商店"
tap "元宝商品"
tap StoreUI.storeContent/0/Buy
expect MessageUI.messageDialogText 购买成功
expect MessageUI.messageTextLine 已购买 强效清灵水 * 20)");
    EXPECT_EQ(CurrencyManager::LocalYuanBaoCount, 5);
    EXPECT_EQ(Held(WATER, Live()), 20);
    driver.Step();
    ASSERT_TRUE(Saved());
    EXPECT_EQ(Held(WATER, *Saved()), 20);

    // The mirror claims more than the service holds, which refuses the 40 that the oil costs.
    CurrencyManager::LocalYuanBaoCount = 500;
    Play(R"(tap StoreUI.storeContent/7/Buy
tap "确认"
expect MessageUI.messageDialogText 购买失败)");
    EXPECT_EQ(Held(SUPER_OIL, Live()), 0);
    EXPECT_FALSE(BagItemManager::Instance().HoldsRoom());
    CurrencyManager::GetYuanBaoCount();
    driver.Wait(1);
    EXPECT_EQ(CurrencyManager::LocalYuanBaoCount, 5);
    EXPECT_EQ(log.Count("[error] 更新失败"), 1);
}

}  // namespace
}  // namespace game
