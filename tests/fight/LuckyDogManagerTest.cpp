/*
 * Checks that the fight assistant works on the player's save: potion rules are derived from saved
 * indices, and the pickup filters are the saved lists themselves. The tests fill the save record
 * first and then call InitLuckyDogData, which turns the indices into thresholds and potion ids.
 * Later changes, made by calls or by the toggles of a pickup row, must show in the same record.
 */
#include "../character/CharacterTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "fight/LuckyDogManager.h"
#include "fight/Pickup.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FightAssistant : public CharacterTest {
protected:
    FightAssistant() {
        CsvDataMgr::PickupTable = PickupTable(
            "itemId,kind,kindName,name\n"
            "1,1,物品,金币\n"
            "10,1,物品,止血药(小)\n"
            "10000,2,武器,剑\n");
    }

    LuckyDogManager& assistant = LuckyDogManager::Instance();
    // A reference into the save, so what a test writes here is what the assistant loads, and what
    // the assistant changes can be read back here.
    LuckyDogData& saved = save.luckyDogData;
};

TEST_F(FightAssistant, SavedPotionChoicesHoldFromPlayStart) {
    // A fresh record picks everything up, drinks nothing, and starts at 10 %.
    assistant.InitLuckyDogData();
    EXPECT_FALSE(assistant.GetIsAutoMedicine());
    EXPECT_TRUE(assistant.CheckOnline(10) && assistant.CheckOffline(10));
    EXPECT_EQ(assistant.HPList, (LuckyDogManager::Rules{{{0.1f, 10}, {0.1f, 30}}}));
    EXPECT_EQ(assistant.MPList, (LuckyDogManager::Rules{{{0.1f, 20}, {0.1f, 30}}}));

    // Without the page ever opening, the saved indices become thresholds and potion ids.
    saved.isAutoDrink = true;
    // A pair holds a threshold index and a potion index. Index 2 means (2 + 1) / 10 = 0.3, and
    // potion index 1 counts on from the rule's first potion: 10 gives 11, 30 gives 31.
    saved.HPSaveList = {{{2, 1}, {4, 1}}};
    saved.MPSaveList = {{{8, 3}, {0, 0}}};
    assistant.InitLuckyDogData();
    EXPECT_TRUE(assistant.GetIsAutoMedicine());
    EXPECT_EQ(assistant.HPList, (LuckyDogManager::Rules{{{0.3f, 11}, {0.5f, 31}}}));
    EXPECT_EQ(assistant.MPList, (LuckyDogManager::Rules{{{0.9f, 23}, {0.1f, 30}}}));
    // The pickup rows are loaded once, however often play starts.
    EXPECT_EQ(assistant.pickupItems.size(), 3u);
}

TEST_F(FightAssistant, AnIndexOutsideTheOptionsLeavesTheRuleAsItWas) {
    saved.HPSaveList = {{{9, 4}, {-1, 2}}};
    assistant.InitLuckyDogData();
    // Both rules keep their potion as well as their threshold, although only part of a pair may be
    // out of range.
    EXPECT_EQ(assistant.HPList, (LuckyDogManager::Rules{{{0.1f, 10}, {0.1f, 30}}}));

    // A choice on the page is saved and followed at once.
    const auto& lifeRule1 = LuckyDogManager::DRINK_SLOTS[2];
    assistant.SetChance(lifeRule1, 6);
    assistant.SetPotion(lifeRule1, 1);
    EXPECT_EQ(saved.HPSaveList[1], (std::array{6, 1}));
    // The save keeps the indices 6 and 1, the rule what they stand for. The potion id sits beside
    // the threshold as a float, which holds such small whole numbers exactly.
    EXPECT_EQ(assistant.HPList[1], (std::array{0.7f, 31.0f}));
}

TEST_F(FightAssistant, FiltersHoldEachIdOnceAndAreTheSavedLists) {
    assistant.InitLuckyDogData();
    // The lists hold what is left lying: false adds an id, true takes it out. Online goes from 10
    // to 10, 1 and back to 10; taking out 3, which was never in the offline list, changes nothing.
    assistant.SetOnlineFilter(10, false);
    assistant.SetOnlineFilter(10, false);
    assistant.SetOnlineFilter(1, false);
    assistant.SetOfflineFilter(10, false);
    assistant.SetOnlineFilter(1, true);
    assistant.SetOfflineFilter(3, true);
    EXPECT_THAT(saved.onlineFilter, ElementsAre(10));
    EXPECT_THAT(saved.offlineFilter, ElementsAre(10));
    EXPECT_EQ(&assistant.GetOnlineFilter(), &saved.onlineFilter);
    EXPECT_FALSE(assistant.CheckOnline(10));
    EXPECT_TRUE(assistant.CheckOnline(1));
    EXPECT_FALSE(assistant.CheckOffline(10));
    EXPECT_EQ(assistant.GetPickupName(10000), "剑");
    EXPECT_EQ(assistant.GetPickupName(7), "");
}

TEST_F(FightAssistant, TheNameOfARowSwitchesBothWays) {
    assistant.InitLuckyDogData();
    // The type must be registered before Build meets its tag in the markup.
    engine::ComponentRegistry::Get().Add<Pickup>();
    Object& row = Build(R"(<Object>
        <Pickup pickNameButton="Name" pickNameText="Name" pickToggleOnline="Online" pickToggleOffline="Offline"/>
        <Object name="Name"><Button/><Text/></Object>
        <Object name="Online"><Toggle/></Object>
        <Object name="Offline"><Toggle/></Object>
    </Object>)");
    auto& online = row.Child("Online")->Require<Toggle>();
    auto& offline = row.Child("Offline")->Require<Toggle>();
    const auto pressName = [&] { row.Child("Name")->Require<Button>().onClick.Invoke(); };

    // Only the online toggle on, as the page finds an id left lying by idling.
    saved.offlineFilter = {10};
    row.Require<Pickup>().Init("止血药(小)", 10, true, false);
    EXPECT_EQ(row.Child("Name")->Require<Text>().GetText(), "止血药(小)");
    EXPECT_TRUE(online.IsOn() && !offline.IsOn());

    // With the toggles unequal, a press turns both on; only when both are on does it turn both
    // off.
    pressName();
    EXPECT_TRUE(online.IsOn() && offline.IsOn());
    EXPECT_THAT(saved.onlineFilter, IsEmpty());
    EXPECT_THAT(saved.offlineFilter, IsEmpty());

    pressName();
    EXPECT_FALSE(online.IsOn() || offline.IsOn());
    EXPECT_THAT(saved.onlineFilter, ElementsAre(10));
    EXPECT_THAT(saved.offlineFilter, ElementsAre(10));

    // One toggle acts on its own list.
    online.SetOn(true);
    EXPECT_THAT(saved.onlineFilter, IsEmpty());
    EXPECT_THAT(saved.offlineFilter, ElementsAre(10));
}

}  // namespace
}  // namespace game
