// The developer panel in the real menu scene, opened with --dev as every GameTest is.
#include "GameTest.h"
#include "character/BagItemManager.h"
#include "character/CurrencyManager.h"
#include "character/SaveDataManager.h"
#include "engine/scene/Object.h"
#include "playtest/Target.h"

namespace game {
namespace {

// Works the developer panel through play scripts that tap, type and check the screen, then
// compares the managers' data with values taken before the taps. SetUp enters the menu scene, and
// each test opens the panel itself. Grants land in shared singletons, so the checks on bag, money
// and pets are differences, not totals.
class DevPanel : public test::GameTest {
protected:
    void SetUp() override { Play("include steps/enter.play\nwait 0.1"); }
    static int CountOf(int id) { return BagItemManager::Instance().GetItemCountInBag(id); }
};

TEST_F(DevPanel, OpeningAgainReusesItsButtonsAndEachSubmitGrantsOnce) {
    Play("tap \"GM\"\ntap \"关闭\"\nhidden GmManager.GMPanel\ntap \"GM\"\nexpect GmManager.GMPanel");
    EXPECT_EQ(playtest::FindTarget("GmManager.GMPage")->ChildCount(), 6);
    // By now the panel has been opened twice, so a submit handler added on every opening would
    // grant two items and give ore + 2.
    const int ore = CountOf(53);
    Play("type GmManager.inputField 53\ntap \"提交\"");
    EXPECT_EQ(CountOf(53), ore + 1);
    const int money = SaveDataManager::Instance().saveData->playerData.Money;
    Play("tap \"金币\"");
    EXPECT_EQ(SaveDataManager::Instance().saveData->playerData.Money, money + 999999);
}

TEST_F(DevPanel, TextThatIsNoKnownIdGrantsNothing) {
    Play("tap \"GM\"");
    const auto slots = [] {
        std::vector<std::pair<int, int>> held;
        for (const auto& slot : SaveDataManager::Instance().saveData->bagItemAttrs)
            held.emplace_back(slot.ItemId, slot.ItemCount);
        return held;
    };
    const auto before = slots();
    const auto pets = SaveDataManager::Instance().saveData->pets.size();
    // 53x starts with an id that can be granted, so a parser that stopped at the x would wrongly
    // add item 53.
    for (const char* text : {"abc", "53x", "999999999", "-1"}) {
        SCOPED_TRACE(text);
        Play(std::string("type GmManager.inputField ") + text +
             "\ntap \"提交\"\ntype GmManager.inputPetField " + text + "\ntap \"添加宠物\"\nwait 0.1");
    }
    EXPECT_EQ(slots(), before);
    EXPECT_EQ(SaveDataManager::Instance().saveData->pets.size(), pets);
}

TEST_F(DevPanel, PremiumGrantReachesTheServerAndTheHeader) {
    // The one-second wait lets the grant arrive before the count and the header are read.
    Play("tap \"GM\"\ntap \"元宝\"\nwait 1\ntap \"关闭\"");
    EXPECT_EQ(CurrencyManager::LocalYuanBaoCount, 10);
    EXPECT_EQ(Play("print StateUI.menuGoldCoin"), "10\n");
}

}  // namespace
}  // namespace game
