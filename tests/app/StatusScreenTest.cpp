// The header, the status screen and the strengthening page, in states that no script can bring about.
#include "GameTest.h"
#include "character/BagItemManager.h"
#include "character/CurrencyManager.h"
#include "character/IntensifyManager.h"
#include "character/PlayerDataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "screens/StateUI.h"
#include "screens/UIManager.h"

namespace game {
namespace {

// Puts the running game into a chosen state by writing straight to the managers' live data, then
// reads the result off the screen. The constructor enters the game first and only then empties the
// bag, so that the lists hold just what a test puts there. Play taps widgets, checks them and
// returns the printed text, which the tests compare.
class StatusScreen : public test::GameTest {
protected:
    StatusScreen() {
        Play("include steps/enter.play\nwait 1");
        for (BagItemAttr& slot : Bag()) slot.clear();
    }

    static ItemSlots& Bag() { return *BagItemManager::Instance().bagItemAttrs; }
    // Replaces whatever the slot held with a single piece and returns the data inside the slot, so
    // a caller can still set luck or purity on the item in the bag.
    static ItemData& Put(int index, int id) { return *(Bag()[index] = {ItemData(id), 1}).ItemData; }
    static float ExpBar() { return Object::Find("Header/Exp/Fill")->Require<Image>().fillAmount; }
};

TEST_F(StatusScreen, TheHeaderAndTheOpenPageFollowTheCharacter) {
    auto& player = PlayerDataManager::Instance();
    player.playerData->Name = "<color=red>甲</color>";
    player.playerData->Money = 0;
    // 0 + 22300 - 10000 leaves 12300, which the menu shows in units of ten thousand as 1.23万. The
    // tags in the name must come out as typed.
    player.AddMoney(22'300);
    player.ReduceMoney(10'000);
    EXPECT_EQ(Play("tap StateUI.playerPictureButton\nprint StateUI.menuMoney\nprint StateUI.dateName"),
              "1.23万\n<color=red>甲</color>\n");

    player.playerData->CurEXP = 50;
    player.AddEXP(1);
    // Written past AddEXP, hence the UpdateExp call below to redraw. With 200 needed at level 2,
    // 50 fills exactly a quarter of the bar.
    player.playerData->CurEXP = 50;
    UIManager::Instance().stateUI->UpdateExp();
    EXPECT_EQ(Play("print StateUI.dateLevel\nprint StateUI.dateHP\nprint StateUI.menuMaxEXP"),
              "2\n24\n200\n");
    EXPECT_EQ(ExpBar(), 0.25f);
    // No UpdateExp this time: AddEXP has to move the bar itself, to 51 of 200.
    player.AddEXP(1);
    EXPECT_GT(ExpBar(), 0.25f);

    // The character is at level 2 here, so this lands exactly on the maximum.
    player.AddLevel(GlobalConfig::MAX_LEVEL - 2);
    EXPECT_EQ(Play("print Canvas/Header/Exp"), "已满级\n");
    EXPECT_EQ(ExpBar(), 1);
}

TEST_F(StatusScreen, TheHeaderShowsABalanceThatArrivesLateAsAPlainNumber) {
    // Setting the count alone announces nothing; the event does. Money of the same amount would
    // read 1.23万.
    CurrencyManager::LocalYuanBaoCount = 12'300;
    CurrencyManager::balanceChanged.Invoke();
    EXPECT_EQ(Play("print StateUI.menuGoldCoin"), "12300\n");
}

TEST_F(StatusScreen, RowsThatComeLateForAnEarlierListAreLeftOut) {
    Put(0, 10000);
    Put(1, 10001);
    // The purity marks the ore's row. One ore makes one row, so a visible row 1 could only come
    // from the earlier list.
    Put(2, GlobalConfig::Ore).PurifyNumber = 77;
    Play("tap \"功能\"");
    // Within one frame, so that the first rows are still loading.
    Object::Find("Entries/Intensify")->Require<Button>().onClick.Invoke();
    IntensifyManager::Instance().UpdateContent(IntensifyManager::ORE);
    Play("expect IntensifyUI.chooseContent/0 纯度:77\nhidden IntensifyUI.chooseContent/1");
}

TEST_F(StatusScreen, TheRateAndTheTicksFollowTheChoices) {
    Put(0, 10000);
    // Choosing this item in place of the plain one takes the rate from 70% down to 25%.
    Put(1, 10001).IntensifyNumber = 9;
    Put(2, 13000).ItemLuck = 1;
    Put(3, 13001).ItemLuck = 2;
    Put(4, 13000).ItemLuck = 1;
    Put(5, 13000).ItemLuck = 1;
    // A second tap on a chosen row leaves its tick on, and choosing another row of the same list
    // moves the tick and recalculates the rate, here from 75% to 70%. Going back to the first list
    // finds its tick kept. Once the item itself is changed, the icon at index 4 is gone while the
    // one at index 0 stays.
    Play(R"(tap "功能"
            tap SettingUI.chooseButtons[7]
            tap IntensifyUI.chooseContent/0
            tap IntensifyUI.chooseButtons[2]
            tap IntensifyUI.chooseContent/0
            tap IntensifyUI.chooseContent/0
            expect IntensifyUI.chooseContent/0/Selected
            tap IntensifyUI.chooseButtons[3]
            tap IntensifyUI.chooseContent/0
            expect MessageUI.messageDialogText 项链数量不足！
            tap IntensifyUI.chooseContent/2
            tap IntensifyUI.chooseButtons[4]
            tap IntensifyUI.chooseContent/1
            expect IntensifyUI.SuccessRate 成功率：75%
            tap IntensifyUI.chooseContent/3
            expect IntensifyUI.SuccessRate 成功率：70%
            hidden IntensifyUI.chooseContent/1/Selected

            tap IntensifyUI.chooseButtons[0]
            expect IntensifyUI.chooseContent/0/Selected
            tap IntensifyUI.chooseContent/1
            hidden IntensifyUI.chooseContent/0/Selected
            expect IntensifyUI.SuccessRate 成功率：25%

            tap IntensifyUI.chooseButtons[2]
            hidden IntensifyUI.iconShow[4]
            expect IntensifyUI.iconShow[0]
            expect IntensifyUI.rateHint)");
}

}  // namespace
}  // namespace game
