// The device's clock moved back a day since the last save: no countdown of the save runs longer than it
// ever could from now, and the time away counts as none.
#include "SaveTest.h"
#include "core/TimeManager.h"
#include "fight/BossChallengeManager.h"
#include "pets/PetChallengeManager.h"
#include "screens/BlessManager.h"
#include "screens/MenuIconItem.h"
#include "world/TreasureItem.h"

namespace game {
namespace {

constexpr std::int64_t DAY = 24 * 60 * 60;

// Whole, less the few seconds that play has run since the clock was set.
auto Whole(std::int64_t seconds) {
    return testing::AllOf(testing::Le(seconds), testing::Ge(seconds - 30));
}

TEST_F(SaveTest, ADayAheadInTheSaveIsNoLongerThanAWholeCountdown) {
    SaveData save = FullRecord();
    const std::int64_t ahead = START + DAY;
    save.bossCountdown = {{BOSS, ahead}};
    save.petCountdown = {{PET, ahead}};
    save.TreasuresDict.at(BOSS)->digStatus = DigStatus::collecting;
    save.TreasuresDict.at(BOSS)->startdigTimestamp = ahead;
    save.createTimeStamp = ahead;
    // As in a save from before the blessing's end was kept: the clock alone judges it.
    save.blessEnded = false;
    save.playerData.IsOffLine = true;
    save.playerData.OffLineTime = ahead;
    folder.Write(FILE, Enciphered(save));
    Play("include steps/choose.play\ntap LoadGameUI.loadButton\nscene MenuScene");
    EXPECT_EQ(driver.Read("DialogUI.checkPageContent"), "挂机时间(秒)：0\n杀怪波数：0");

    const std::int64_t now = TimeManager::Instance().GetCurTimeStamp();
    const std::int64_t respawn = std::int64_t{CsvDataMgr::MonsterTable.GetMonsterConfig(BOSS)->Time} * 60;
    const std::int64_t cooldown = std::int64_t{CsvDataMgr::PetTable.GetPetConfig(PET)->time} * 60;
    EXPECT_THAT(BossChallengeManager::Instance().GetCountdownById(BOSS), Whole(respawn));
    EXPECT_THAT(PetChallengeManager::Instance().GetCountdownById(PET), Whole(cooldown));
    TreasureAttri& box = *Live().TreasuresDict.at(BOSS);
    EXPECT_THAT(TreasureItem::RemainOf(box), Whole(box.digTime));
    const auto icons = Object::Find("Canvas")->GetComponentsInChildren<MenuIconItem>();
    ASSERT_EQ(icons.size(), 1);
    EXPECT_THAT(icons[0]->endTimestamp - now, Whole(BlessManager::BLESS_SECONDS));
    EXPECT_EQ(BlessManager::Instance().blessMultiply, BlessManager::BLESSED);
}

}  // namespace
}  // namespace game
