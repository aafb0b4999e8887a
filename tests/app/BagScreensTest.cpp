// The bag, the warehouse and the item dialogs while play changes things behind them.
#include "GameTest.h"
#include "character/BagItemManager.h"
#include "character/EquipDataManager.h"
#include "character/LootpropGenerate.h"
#include "character/SaveDataManager.h"
#include "character/WarehouseDataManager.h"
#include "core/SceneMgr.h"
#include "playtest/Target.h"
#include "screens/DialogManager.h"

namespace game {
namespace {

constexpr int POTION = 10, BRICK = 54, SWORD = 10000, CARRYING_RING = 18000;

// The helpers change the managers directly while a screen is open, and the tests then check that
// the screen and its dialogs keep up.
class BagScreens : public test::GameTest {
protected:
    void SetUp() override { Play("include steps/enter.play\nwait 0.1"); }

    static BagItemManager& Bag() { return BagItemManager::Instance(); }
    // A reference into the live bag: writing through it changes the slot without telling the
    // screens. Put therefore calls UpdateBagItem after the write.
    static BagItemAttr& Slot(int index) { return Bag().GetBagItemAttrByIndex(index); }
    static BagItemAttr Stack(int id, int count = 1) { return {LootpropGenerate::GenerateDefault(id), count}; }
    static void Put(int index, BagItemAttr stack) {
        Slot(index) = std::move(stack);
        Bag().UpdateBagItem();
    }
    // Goes by way of slot 0 and overwrites what lay there. A failed ASSERT leaves this helper but
    // not the test that called it.
    static void Wear(int id) {
        Put(0, Stack(id));
        ASSERT_TRUE(EquipDataManager::Instance().AddEquipment(0));
    }
    static bool IsShown(const std::string& target) { return playtest::FindTarget(target)->IsShown(); }

    // The ring is written straight into the save's first ring slot, past AddEquipment, so no bag
    // slot is used for it. Repeating the call puts in a fresh ring.
    void OpenWarehouse() {
        SaveDataManager::Instance().saveData->playerEquip.spRing0Attr.emplace(Stack(CARRYING_RING));
        Play("tap \"功能\"\ntap \"仓库\"");
    }
};

TEST_F(BagScreens, ASecondStartGivesNoKitAndKeepsTheWarehousePage) {
    OpenWarehouse();
    Play("tap WarehouseUI.warePageToggles[1]");
    SceneMgr::LoadScene(SceneName::MenuScene);
    driver.Wait(0.1);
    // A kit handed out a second time would leave fewer free grids or a larger stack in slot 2.
    EXPECT_EQ(Bag().GetRemainGrids(), 76);
    EXPECT_EQ(Slot(2).ItemCount, 1);
    OpenWarehouse();
    Play("expect WarehouseUI.warePageToggles[1]/On\nexpect WarehouseUI.bagContent/0 桃木剑");
}

// Three cases in turn: items that arrive with the bag closed raise the dot, items that arrive
// under the player's eyes do not, and items sold before the bag is opened take the dot away with
// them.
TEST_F(BagScreens, TheDotAnnouncesOnlyWhatArrivedUnseenAndIsStillThere) {
    const std::string dot = "BagUI.backPackDot";
    EXPECT_FALSE(IsShown(dot));
    Bag().PushItemsToBag(Stack(POTION, 3));
    EXPECT_TRUE(IsShown(dot));
    Play("tap \"背包\"\nexpect BagUI.bagContent/4 止血药(小) 3");
    Bag().PushItemsToBag(Stack(POTION));
    EXPECT_FALSE(IsShown(dot));

    // The potion pushed while the bag was open joined the stack of 3, and the slot shows 4 without
    // being reopened. Closing the bag makes the next arrival unseen again.
    Play("expect BagUI.bagContent/4 止血药(小) 4\ntap Canvas/Bag/Panel/Close");
    Bag().PushItemsToBag(Stack(POTION));
    Bag().SellAll();
    EXPECT_FALSE(IsShown(dot));
}

TEST_F(BagScreens, ArrowAndMarksShowWhatIsBetter) {
    Play("tap \"背包\"");
    EXPECT_TRUE(IsShown("BagUI.bagContent/0/Icon/Arrow"));
    EXPECT_FALSE(IsShown("BagUI.bagContent/2/Icon/Arrow"));
    Wear(SWORD);

    // One point more of each field, against as much less of the upper attack as it takes to lose the arrow.
    const struct {
        // A pointer to a member, so that one loop can raise a different field of the sword in each
        // case.
        int ItemData::*field;
        int attackWorth;
        std::string mark;
    } cases[] = {{&ItemData::ItemMinATK, 0, ""},
                 {&ItemData::ItemMaxMagic, 1, ""},
                 {&ItemData::ItemLuck, 2, "Luck"},
                 {&ItemData::ItemAccurate, 2, "Accurate"},
                 {&ItemData::ItemAgility, 2, "Agility"}};
    for (const auto& [field, attackWorth, mark] : cases) {
        ItemData sword = LootpropGenerate::GenerateDefault(SWORD);
        ++(sword.*field);
        // For luck, one point more and 2 less upper attack come out even with the worn sword: no
        // arrow. Giving one back leaves 1 less, and the arrow appears, so a point of luck is worth
        // more than 1 and no more than 2. Lower attack is worth 0, so there the arrow needs the
        // added point of upper attack.
        sword.ItemMaxATK -= attackWorth;
        Put(0, {sword, 1});
        EXPECT_FALSE(IsShown("BagUI.bagContent/0/Icon/Arrow")) << mark;
        ++sword.ItemMaxATK;
        Put(0, {sword, 1});
        EXPECT_TRUE(IsShown("BagUI.bagContent/0/Icon/Arrow")) << mark;
        // An empty mark matches no child, so the first two cases expect every mark hidden.
        for (const Object* each : playtest::FindTarget("BagUI.bagContent/0/Icon/Marks")->Children()) {
            EXPECT_EQ(each->IsShown(), each->name == mark) << each->name;
        }
    }

    // A blessing makes the worn sword the better one again.
    Put(1, Stack(GlobalConfig::SuperBlessOil));
    // Slot 0 still holds the last case's sword, with one more agility and one less upper attack,
    // which beat the worn one until now.
    Bag().UseItem(1);
    EXPECT_FALSE(IsShown("BagUI.bagContent/0/Icon/Arrow"));
}

TEST_F(BagScreens, ADoubleTapOnASlotDoesNotPressTheButtonThatAppearsOverIt) {
    Play("tap \"背包\"");
    // With all 25 slots filled, a tap at the drop button's place opens the dialog on a sword
    // whichever slot lies beneath.
    for (int index = 0; index < 25; ++index) Put(index, Stack(SWORD));
    driver.Tap("BagUI.bagContent/0");
    // Measured while the dialog is open, then the dialog is closed so that the taps below start
    // from the bare bag.
    const Vec2 drop = playtest::FindTarget("DialogUI.buttons[2]")->transform.WorldRect().Center();
    driver.Tap("DialogUI.compareDialog/Window/Top/Close");

    driver.TapAt(drop);
    driver.Wait(0.2);
    driver.TapAt(drop);
    EXPECT_EQ(Bag().GetItemCountInBag(SWORD), 25);
    // The tap 0.2 seconds after the dialog opened was ignored; by now about 0.5 seconds have
    // passed, and the same tap drops one sword.
    driver.Wait(0.3);
    driver.TapAt(drop);
    EXPECT_EQ(Bag().GetItemCountInBag(SWORD), 24);
}

// The dialog is opened on one stack, which is then replaced by an equal one in the same slot. A
// button that compared just the slot or the item id would act on the newcomer.
TEST_F(BagScreens, NoButtonActsOnAStackThatTookAnothersSlot) {
    Play("tap \"背包\"");
    const std::pair<int, std::string> cases[] = {
        {SWORD, "穿戴"}, {BRICK, "使用"}, {SWORD, "丢弃"}, {SWORD, "锁定"}, {SWORD, "存入"}};
    for (const auto& [id, button] : cases) {
        const bool inWarehouse = button == "存入";
        // This case stands last, since the warehouse stays open after it and the others tap the
        // bag's own slot.
        if (inWarehouse) OpenWarehouse();
        Put(0, Stack(id));
        driver.Tap(inWarehouse ? "WarehouseUI.bagContent/0" : "BagUI.bagContent/0");
        Put(0, Stack(id));
        driver.Tap('"' + button + '"');
        EXPECT_EQ(Slot(0).ItemCount, 1) << button;
        EXPECT_FALSE(Slot(0).ItemIsLock) << button;
        EXPECT_FALSE(IsShown("DialogUI.compareDialog")) << button;
    }
}

TEST_F(BagScreens, AChosenQuantityTakesOnlyWhatIsLeftOfItsStack) {
    // Opens the quantity dialog by the given steps on 10 potions and drags the slider to its right
    // end. The plus button must then leave the number at 10.
    const auto chooseAll = [this](const std::string& steps) {
        using Kind = engine::InputEvent::Kind;
        Put(0, Stack(POTION, 10));
        Play(steps);
        const engine::Rect track = playtest::FindTarget("DialogUI.slider")->transform.WorldRect();
        driver.Send({.kind = Kind::Down, .position = track.At({0.1f, 0.5f})});
        driver.Send({.kind = Kind::Move, .position = track.At({1, 0.5f})});
        driver.Send({.kind = Kind::Up, .position = track.At({1, 0.5f})});
        driver.Tap("DialogUI.plusButton");
        EXPECT_EQ(driver.Read("DialogUI.itemNumber"), "10");
    };
    chooseAll("tap \"背包\"\ntap BagUI.bagContent/0\ntap \"丢弃\"");
    // The stack shrinks to 6 between choosing 10 and confirming, so 6 are dropped.
    Bag().ConsumeBagItemByID(POTION, 4);
    Play("tap DialogUI.confirmButton\nexpect MessageUI.messageTextLine 丢弃物品：止血药(小) * 6");

    OpenWarehouse();
    chooseAll("tap WarehouseUI.bagContent/0\ntap \"存入\"");
    // The chosen potions are gone and bricks take their slot. Confirming must move neither: both
    // bricks stay, and the warehouse slot is empty.
    Bag().ConsumeBagItemByID(POTION, 10);
    Bag().PushItemsToBag(Stack(BRICK, 2));
    Play("tap DialogUI.confirmButton\nexpect WarehouseUI.bagContent/0 金砖 2");
    EXPECT_TRUE(WarehouseDataManager::Instance().GetCurBagByIndex(0).IsEmpty());
}

TEST_F(BagScreens, TakingOffRefreshesTheCallerOnlyWhenTheBagHasRoom) {
    int refreshed = 0;
    const auto open = [&] { DialogManager::Instance().showEquipInfoDialog(SWORD, [&] { ++refreshed; }); };
    open();
    EXPECT_FALSE(IsShown("DialogUI.compareDialog"));

    Wear(SWORD);
    // Slot 0 alone is changed, yet with 200 potions in it the bag has no room for the sword.
    // Emptying it below lets the same button succeed, and the sword lands there.
    Put(0, Stack(POTION, 200));
    open();
    Play("hidden DialogUI.otherwearState\ntap \"卸下\"\nexpect MessageUI.messageDialog 卸下装备失败");
    EXPECT_EQ(refreshed, 0);
    Put(0, {});
    open();
    Play("tap \"卸下\"\nhidden DialogUI.compareDialog");
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(Slot(0).ItemId, SWORD);
}

TEST_F(BagScreens, TheStoresDialogHasNoButtonsAndFitsItsPane) {
    const auto window = [] {
        return playtest::FindTarget("DialogUI.compareDialog/Window")->transform.Size();
    };
    // One sword worn and one in the bag make the dialog compare the two, which gives the larger
    // size to measure against.
    Wear(SWORD);
    Put(0, Stack(SWORD));
    Play("tap \"背包\"\ntap BagUI.bagContent/0");
    const Vec2 compared = window();

    DialogManager::Instance().ShowStoreDialog(SWORD);
    Play(
        "expect DialogUI.otherAttrDialog 攻击：2-4\nhidden DialogUI.curCompareDialog\nhidden "
        "DialogUI.buttons[0]");
    EXPECT_LT(window().x, compared.x);
    EXPECT_LT(window().y, compared.y);
    driver.TapAt({540, 20});
    EXPECT_FALSE(IsShown("DialogUI.compareDialog"));
}

}  // namespace
}  // namespace game
