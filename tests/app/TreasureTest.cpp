// Treasure boxes in the real game: a map hides a box at a boss, the boss's death in a boss fight turns its
// own marker into the box, the avatar opens the panel on it, a hoe starts the dig, and the reward is taken
// once. The avatar is a stand-in that the test moves about the first map.
#include "GameTest.h"
#include "character/BagItemManager.h"
#include "character/LootpropGenerate.h"
#include "character/PlayerDataManager.h"
#include "character/SaveDataManager.h"
#include "character/TreasureAttri.h"
#include "config/CsvDataMgr.h"
#include "core/GlobalEvent.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "fight/CharacterBase.h"
#include "fight/FightManager.h"
#include "world/MapManager.h"
#include "world/TreasureItem.h"
#include "world/TreasureManager.h"
#include "world/TreasureUI.h"

namespace game {
namespace {

// Silver boxes go to the bosses of levels 11 to 20: 2029, 2030 and 2031, at the markers of spawn points
// 103, 104 and 105.
constexpr int SILVER = static_cast<int>(BoxTreasureType::silver);
constexpr int GOLD = static_cast<int>(BoxTreasureType::gold);
constexpr double FRAME = 1.0 / 60;
// Off the map, where the stand-in touches nothing.
constexpr Vec3 AWAY{0, -200, 0};

class Treasure : public test::GameTest {
protected:
    Treasure() {
        Play("include steps/enter.play\nwait 1");
        for (BagItemAttr& slot : Bag()) slot.clear();
        avatar = &Object::Create("Avatar");
        avatar->tag = "Player";
        avatar->AddComponent<engine::Collider>().radius = 0.3f;
        avatar->transform.SetPosition(AWAY);
    }

    // A map swap there and back: the template and all on it go, and come again.
    void SwapMap() {
        for (int map : {1, 0}) {
            GlobalEvent::DispatchEvent(EventDefine::LOADMAP, {map});
            driver.Wait(4);
            ASSERT_EQ(MapManager::Find()->CurMap->name.back(), '0' + map);
        }
    }

    static ItemSlots& Bag() { return *BagItemManager::Instance().bagItemAttrs; }
    static TreasureManager& Boxes() { return TreasureManager::Instance(); }
    static auto& Table() { return SaveDataManager::Instance().saveData->TreasuresDict; }
    static Object* Marker(int spawn) {
        return Object::Find("MonsterPosCollection")->Child(std::to_string(spawn));
    }
    static std::vector<TreasureItem*> Standing() {
        return Object::Find("CheastCollection")->GetComponentsInChildren<TreasureItem>();
    }
    static TreasureUI& Panel() { return *Boxes().treasureUI; }
    static void Give(int id, int count) {
        BagItemAttr stack(LootpropGenerate::GenerateDefault(id), count);
        BagItemManager::Instance().AddItemToBag(stack, GlobalConfig::BAG_ITEM_TYPE);
    }

    // Hides a silver box and answers its boss.
    int HideSilverBox() {
        int boss = 0;
        Boxes().GenerateBoxMonsterDict(SILVER, [&](bool hidden, int id) {
            EXPECT_TRUE(hidden);
            boss = id;
        });
        return boss;
    }
    void Touch(Vec3 where) {
        avatar->transform.SetPosition(AWAY);
        driver.Wait(0.1);
        avatar->transform.SetPosition(where);
        driver.Wait(0.1);
    }

    Object* avatar = nullptr;
};

int SpawnOf(int boss) {
    return boss - 2029 + 103;
}

TEST_F(Treasure, AMapHidesBoxesAtBossesOfItsLevelsUntilEachHoldsOne) {
    std::set<int> bosses;
    for (int i = 0; i < 3; ++i) bosses.insert(HideSilverBox());
    EXPECT_EQ(bosses, (std::set<int>{2029, 2030, 2031}));
    bool refused = false;
    Boxes().GenerateBoxMonsterDict(SILVER, [&](bool hidden, int id) { refused = !hidden && id == 0; });
    EXPECT_TRUE(refused);
    // A level-20 boss served silver; gold still finds a boss above it.
    int gold = 0;
    Boxes().GenerateBoxMonsterDict(GOLD, [&](bool, int id) { gold = id; });
    EXPECT_GT(gold, 2031);
    EXPECT_LT(CsvDataMgr::MonsterTable.Require(gold).map, 2);
    for (const auto& [boss, box] : Table()) EXPECT_FALSE(box->showFlag);
    EXPECT_TRUE(Standing().empty());
}

TEST_F(Treasure, UsingATreasureMapSpendsItOnlyWhenABoxWasHidden) {
    Give(GlobalConfig::SilverMap, 5);
    for (int i = 0; i < 5; ++i) BagItemManager::Instance().UseItem(0);
    EXPECT_EQ(BagItemManager::Instance().GetItemCountInBag(GlobalConfig::SilverMap), 2);
    EXPECT_EQ(Table().size(), 3u);
}

TEST_F(Treasure, ABossKilledInABossFightTurnsItsOwnMarkerIntoItsBoxOnceAndAgainAfterASwap) {
    const int boss = HideSilverBox();
    const int other = boss == 2031 ? 2029 : boss + 1;
    // The marker engaged last is another boss's: the box still stands at its own.
    Boxes().curMonster = Marker(SpawnOf(other));
    FightManager& fights = Object::Find("GameLaunch")->Require<FightManager>();
    fights.StartBossFight(boss);
    driver.Wait(1);
    CharacterBase& me = *fights.mMainFightEntity;
    me.MinATK = me.MaxATK = 99999;
    me.Accurate = 10000;
    me.MaxHP = me.CurHP = 10'000'000;
    for (double waited = 0; FightManager::mFightLogic && waited < 30; waited += FRAME) driver.Step();
    ASSERT_FALSE(FightManager::mFightLogic);
    driver.Wait(0.5);

    ASSERT_EQ(Standing().size(), 1u);
    EXPECT_EQ(Standing()[0]->bossId, boss);
    // The marker floats up and down by up to 0.6 units.
    const Vec3 box = Standing()[0]->GetObject().transform.Position();
    const Vec3 marker = Marker(SpawnOf(boss))->transform.Position();
    EXPECT_NEAR(box.x, marker.x, 0.01f);
    EXPECT_NEAR(box.y, marker.y, 0.61f);
    EXPECT_FALSE(Marker(SpawnOf(boss))->IsActive());
    EXPECT_TRUE(Marker(SpawnOf(other))->IsActive());
    EXPECT_TRUE(Table().at(boss)->showFlag);

    // A rebuild on the same map adds nothing; one after a swap puts the box back.
    Boxes().LoadTreasures();
    driver.Wait(0.1);
    EXPECT_EQ(Standing().size(), 1u);
    SwapMap();
    ASSERT_EQ(Standing().size(), 1u);
    EXPECT_EQ(Standing()[0]->bossId, boss);
    EXPECT_FALSE(Marker(SpawnOf(boss))->IsActive());
}

TEST_F(Treasure, ADigTakesAGoldHoeAndItsTimeAndTheRewardIsTakenOnce) {
    const int boss = HideSilverBox();
    Boxes().CheckMonsterBox(boss);
    driver.Wait(0.1);
    ASSERT_EQ(Standing().size(), 1u);
    const Vec3 where = Marker(SpawnOf(boss))->transform.Position();
    Touch(where);
    Play("expect Canvas/Treasure/Panel 银色藏宝箱");

    // No hoe: the pop-up, and nothing dug.
    Play("tap TreasureUI.CollectionBtn\nexpect Popup 金色鹤嘴锄不足");
    EXPECT_EQ(Table().at(boss)->digStatus, DigStatus::uncollected);
    Give(TreasureManager::SILVER_HOE, 1);
    Give(TreasureManager::GOLD_HOE, 2);
    Play("wait 2\ntap TreasureUI.CollectionBtn\nexpect TreasureUI.Collecting");
    EXPECT_EQ(BagItemManager::Instance().GetItemCountInBag(TreasureManager::GOLD_HOE), 1);
    EXPECT_EQ(BagItemManager::Instance().GetItemCountInBag(TreasureManager::SILVER_HOE), 1);
    const TreasureAttri& box = *Table().at(boss);
    EXPECT_EQ(box.digStatus, DigStatus::collecting);
    EXPECT_EQ(box.endDigTimestamp - box.startdigTimestamp, 600);
    EXPECT_TRUE(box.boxItemCount > 0 || box.boxBagItemAttr);
    Play("wait 3\nexpect TreasureUI.CollectinCountdown 00:09:5");

    // Closed, the panel stops counting, not the dig; a touch after the end shows the reward at once.
    Play("tap Canvas/Treasure/Panel/Window/Close\nhidden Canvas/Treasure/Panel");
    // The game is closed until the dig is over.
    Table().at(boss)->startdigTimestamp -= 601;
    Touch(where);
    Play("expect TreasureUI.GetTreasureText 获得:");
    // What is taken is what the panel shows.
    const std::string shown = Panel().GetTreasureText->GetText();
    const TreasureAttri reward = *Table().at(boss);
    PlayerData& player = *PlayerDataManager::Instance().playerData;
    const std::int64_t money = player.Money;
    Play("tap TreasureUI.GetGiftBtn\nhidden Canvas/Treasure/Panel");
    EXPECT_FALSE(Table().contains(boss));
    EXPECT_TRUE(Marker(SpawnOf(boss))->IsActive());
    driver.Wait(0.1);
    EXPECT_TRUE(Standing().empty());
    if (reward.boxBagItemAttr) {
        EXPECT_EQ(BagItemManager::Instance().GetItemCountInBag(reward.boxBagItemAttr->ItemId),
                  reward.boxBagItemAttr->ItemId == TreasureManager::GOLD_HOE ? 2 : 1);
    } else if (shown.find("金币") != std::string::npos) {
        EXPECT_EQ(player.Money - money, reward.boxItemCount);
    } else {
        EXPECT_EQ(player.Money, money);
        EXPECT_THAT(shown, testing::HasSubstr("经验"));
    }

    // The take button of a taken box gives nothing more.
    const std::int64_t after = player.Money;
    const int level = player.Level;
    const int exp = player.CurEXP;
    Panel().TakeGift(boss);
    EXPECT_EQ(player.Money, after);
    EXPECT_EQ(player.Level, level);
    EXPECT_EQ(player.CurEXP, exp);
}

TEST_F(Treasure, ACountdownFinishesOnlyItsOwnBox) {
    Give(TreasureManager::GOLD_HOE, 2);
    const int first = HideSilverBox();
    const int second = HideSilverBox();
    Boxes().CheckMonsterBox(first);
    Boxes().CheckMonsterBox(second);
    driver.Wait(0.1);
    Touch(Marker(SpawnOf(first))->transform.Position());
    Table().at(first)->digTime = 3;
    Play("tap TreasureUI.CollectionBtn");
    // The avatar walks over to the other box while the first one's countdown runs.
    Touch(Marker(SpawnOf(second))->transform.Position());
    Play("expect TreasureUI.UnCollected\nwait 5\nexpect TreasureUI.UnCollected");
    EXPECT_EQ(Table().at(second)->digStatus, DigStatus::uncollected);
    EXPECT_EQ(Table().at(first)->digStatus, DigStatus::collecting);
}

}  // namespace
}  // namespace game
