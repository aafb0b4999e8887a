/*
 * Checks the earnings for time away, from the estimate of one wave to the loot that is sent. An
 * estimate weighs the player's totals and skills against the monsters of a spawn point and gives
 * damage per hit, seconds per wave and seconds with skills. Time away divided by that gives the
 * waves, whose drops are rolled, filtered, weighed and sent as one loot event. Balance runs the
 * whole chain, guarded by a static flag. Tables, filters, skills and that flag are shared state,
 * so the fixture sets them anew for each test.
 */
#include <climits>
#include <regex>
#include <set>
#include <span>

#include "character/BagItemAttr.h"
#include "character/UserAttriManager.h"
#include "config/CsvDataMgr.h"
#include "core/GlobalEvent.h"
#include "engine/base/Random.h"
#include "fight/LuckyDogManager.h"
#include "fight/OfflineFightBalance.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int GOLD = 1, EXP = 3, STONE = 60, GEM = 61, SWORD = 10000, NECKLACE = 13000;

// Spawn point 1 is six monsters of 120 HP whose dodging just matches an accuracy of 12; the others
// bring one monster each, named after the point.
constexpr auto MONGEN =
    "id,closeCombatList\n"
    "1,500#500#500#500#500#500\n"
    "2,501\n"
    "3,502#503\n"
    "4,504#504#504#504#504#504\n"
    "5,505\n"
    "6,506\n"
    "7,\n";
// A drop is written id#count#rate. Point 4 and the drops of 506 carry numbers near the largest
// int, so that sums over monsters or waves pass it.
constexpr auto MONSTERS =
    "IDX,Lvl,attribute,drop\n"
    "500,1,10#120|401#6|501#6|1100#12|102#99,\n"
    "501,1,,1#5#1|3#7#2|60#1#3|61#1#100\n"
    "502,1,,1#5#1|10000#1#1\n"
    "503,1,,10000#1#0|1#5#1\n"
    "504,1,10#2000000000|401#2000000000|501#2000000000|1100#2000000000,\n"
    "505,1,,13000#1#1|3#2#1\n"
    "506,1,,60#1500000000#1|1#2000000000#1\n";

struct Sink : engine::Owner {
    // The entry is added before the slots are read, so a loot event without items would still
    // count as a send.
    void Loot(const EventArgs& args) {
        sends.emplace_back();
        for (const std::any& slot : args) sends.back().push_back(std::any_cast<BagItemAttr>(slot));
    }
    void Notice(const EventArgs& args) { notices.push_back(std::any_cast<std::string>(args.at(0))); }

    std::vector<std::vector<BagItemAttr>> sends;
    std::vector<std::string> notices;
};

class OfflineEarnings : public test::EngineTest {
protected:
    OfflineEarnings() {
        CsvDataMgr::MongenTable = MongenTable(MONGEN);
        CsvDataMgr::MonsterTable = MonsterTable(MONSTERS);
        // The third column is the weight that fills the bag: 2 for a stone, 7 for a sword, 1 for a
        // necklace, nothing for gold, experience and gems.
        CsvDataMgr::EquipTable = EquipTable(
            "id,type,weight,attr\n"
            "1,1,0,\n3,1,0,\n60,6,2,\n61,6,0,\n10000,10,7,101#5\n13000,13,1,500#1\n");
        // Efficiencies are listed by level, split by a bar: 201 has 0.2 at level 1 and 0.4 at
        // level 2.
        CsvDataMgr::MagicTable = MagicTable(
            "magicID,efficiency\n"
            "201,0.2|0.4\n202,0.5\n203,\n204,30\n");
        GlobalEvent::AddEvent(EventDefine::ENEMYLOOT, {sink, &Sink::Loot});
        GlobalEvent::AddEvent(EventDefine::NOTICEINFO, {sink, &Sink::Notice});
        attri = {.MinATK = 10, .MaxATK = 30, .MinMagic = 5, .Accurate = 12};
        // The flag is static and outlives a test; left set, it would keep Balance from doing
        // anything in the next one.
        OfflineFightBalance::isAlreadyOfflineLoot = false;
        LuckyDogManager::Instance().luckyDogData = std::make_shared<LuckyDogData>();
        SkillManager::Instance().skills = nullptr;
    }
    ~OfflineEarnings() override {
        // The handlers point at sink, which is destroyed right after this body, so they have to go
        // first.
        GlobalEvent::RemoveEvent(EventDefine::ENEMYLOOT);
        GlobalEvent::RemoveEvent(EventDefine::NOTICEINFO);
        CsvDataMgr::Unload();
    }

    // CalculateOfflineData is given only the map; it takes the totals from the manager, so attri
    // must be copied there before the call.
    std::vector<float> Estimate(int mapID = 1) {
        UserAttriManager::Instance().userAttri = attri;
        return OfflineFightBalance::CalculateOfflineData(mapID);
    }
    // The one loot sent, or nothing when none was.
    std::vector<BagItemAttr> Roll(int mapID, int waves, int remainBurden = INT_MAX, int rewardMultiply = 1) {
        // Forgets earlier rolls, so the check below speaks of this roll alone.
        sink.sends.clear();
        OfflineFightBalance::CalculateOfflineLoot(mapID, waves, remainBurden, rewardMultiply);
        EXPECT_LE(sink.sends.size(), 1U);
        return sink.sends.empty() ? std::vector<BagItemAttr>{} : sink.sends.front();
    }
    static std::vector<std::pair<int, int>> Counts(const std::vector<BagItemAttr>& loot) {
        std::vector<std::pair<int, int>> counts;
        counts.reserve(loot.size());
        for (const BagItemAttr& slot : loot) counts.emplace_back(slot.ItemId, slot.ItemCount);
        return counts;
    }
    // Replaces the whole list with fresh copies, so a second call in a test does not add to the
    // first.
    static void Learn(const std::vector<SkillAttri>& skills) {
        auto& list = SkillManager::Instance().skills;
        list = std::make_shared<std::vector<std::shared_ptr<SkillAttri>>>();
        for (const SkillAttri& skill : skills) list->push_back(std::make_shared<SkillAttri>(skill));
    }

    Sink sink;
    UserAttri attri;
};

// At the base attributes a hit does 30-10 spread x 0.5 + (5 x 1.4 + 10) x 0.5 - 72 / 12 = 12.5, and a
// wave takes 120 / 12.5 hits x (1.5 / 1.15) x 6 + 1 seconds.
TEST_F(OfflineEarnings, EstimatesTheHitAndTheWaveFromTheTotals) {
    struct Case {
        const char* what;
        UserAttri change;
        float damage;
        float seconds;
    };
    // The loop below overwrites attri, so the cases are built from a copy, and each one differs
    // from it only by its own edit.
    const UserAttri base = attri;
    const auto with = [&](auto edit) {
        UserAttri changed = base;
        edit(changed);
        return changed;
    };
    // Two cases in numbers. Without a spread the minimum counts in full: 10 + 7 x 0.5 - 6 = 7.5.
    // With an aim of 4 against a dodge of 12 a hit takes 3 swings: 75.13 x 3 + 1 = 226.39 seconds,
    // the last second not being multiplied.
    const Case cases[] = {
        {"base", base, 12.5f, 76.13044f},
        {"luck 8", with([](UserAttri& a) { a.Luck = 8; }), 12.5f, 76.13044f},
        {"luck 9 doubles the spread", with([](UserAttri& a) { a.Luck = 9; }), 22.5f, 42.739132f},
        {"luck 10", with([](UserAttri& a) { a.Luck = 10; }), 12.5f, 76.13044f},
        {"luck 11 drops it", with([](UserAttri& a) { a.Luck = 11; }), 2.5f, 376.65216f},
        {"luck 12 is like 8", with([](UserAttri& a) { a.Luck = 12; }), 12.5f, 76.13044f},
        {"no spread: the whole minimum", with([](UserAttri& a) { a.MaxATK = 10; }), 7.5f, 126.21739f},
        {"a third of the aim swings three times", with([](UserAttri& a) { a.Accurate = 4; }), 12.5f,
         226.39133f},
        {"no aim swings once", with([](UserAttri& a) { a.Accurate = 0; }), 12.5f, 76.13044f},
        {"armour beats the hit: 1", with([](UserAttri& a) { a = {}; }), 1, 940.1305f},
        {"speed 10: a pace of 1", with([](UserAttri& a) { a.AttackSpeed = 10; }), 12.5f, 51.08696f},
        {"above speed 20: 0.5", with([](UserAttri& a) { a.AttackSpeed = 21; }), 12.5f, 26.04348f},
    };
    for (const Case& each : cases) {
        attri = each.change;
        const std::vector<float> figures = Estimate();
        // Ends the test here if figures are missing, since the next lines index into them.
        ASSERT_EQ(figures.size(), 3U) << each.what;
        EXPECT_FLOAT_EQ(figures[0], each.damage) << each.what;
        EXPECT_FLOAT_EQ(figures[1], each.seconds) << each.what;
        // No skills: the speed-up is 0.6.
        EXPECT_FLOAT_EQ(figures[2], each.seconds / 0.6f) << each.what;
    }
}

TEST_F(OfflineEarnings, LearntSkillsAtTheirLevelsSpeedTheWavesUp) {
    // 0.4 at level 2, plus 0.5; unlearnt, speed-less and unknown skills add nothing.
    Learn({{.skillID = 201, .curLevel = 2},
           {.skillID = 202, .curLevel = 1},
           {.skillID = 202, .curLevel = 0},
           {.skillID = 203, .curLevel = 1},
           {.skillID = 999, .curLevel = 1}});
    // The base 0.6 plus 0.9 from the skills is 1.5, and 76.13 / 1.5 = 50.75. Only the entry of the
    // current level counts: adding up 0.2 and 0.4 for skill 201 would give 1.7.
    EXPECT_FLOAT_EQ(Estimate()[2], 50.753628f);
    // A quick wave still takes two seconds.
    Learn({{.skillID = 204, .curLevel = 1}});
    attri.AttackSpeed = 21;
    // 26.04 / 30.6 would be 0.85 seconds; the lower limit makes it 2.
    EXPECT_FLOAT_EQ(Estimate()[2], 2);
}

TEST_F(OfflineEarnings, MonstersBeyondTheIntRangeMakeLongWavesNotShortOnes) {
    // Six monsters of 2e9 HP, defence and agility: the sums pass the largest int.
    attri.Accurate = 1;
    const std::vector<float> figures = Estimate(4);
    ASSERT_EQ(figures.size(), 3U);
    EXPECT_FLOAT_EQ(figures[0], 1);
    // 2e9 - 1 swings a hit, 2e9 hits a wave.
    EXPECT_GT(figures[1], 1e18f);
}

TEST_F(OfflineEarnings, APointWithoutMonstersGivesANoticeAndNothingElse) {
    // Point 7 has a row with an empty list, 404 has no row at all; both must end the same way.
    for (const int point : {7, 404}) {
        EXPECT_THAT(Estimate(point), IsEmpty());
        EXPECT_THAT(Roll(point, 10), IsEmpty());
        EXPECT_EQ(OfflineFightBalance::CalculateKillOneWaveTime(attri, {}, point), 0);
    }
    // Two points with three calls each, and one notice for each call.
    EXPECT_EQ(sink.notices.size(), 6U);
    EXPECT_EQ(sink.notices.front(), "没有找到对应的地图怪物数据！7");
    EXPECT_EQ(sink.notices.back(), "没有找到对应的地图怪物数据！404");
}

TEST_F(OfflineEarnings, RatesOfOneAndTwoAlwaysDropThreeHalfTheTimeAndAHundredOnceIn99) {
    constexpr int WAVES = 9900;
    engine::Random::Seed(42);
    const std::vector<BagItemAttr> loot = Roll(2, WAVES);
    // The same draws again: rates 2, 3 and 100 each draw once a wave, rate 1 not at all.
    engine::Random::Seed(42);
    int stones = 0, gems = 0;
    for (int wave = 0; wave < WAVES; ++wave) {
        // Range excludes its upper bound, so this can only be 1, yet the draw must be made to keep
        // the sequence in step with the roll.
        EXPECT_EQ(engine::Random::Range(1, 2), 1);
        stones += engine::Random::Range(1, 3) == 1;
        gems += engine::Random::Range(1, 100) == 1;
    }
    // The exact counts are compared below; these two lines check that the draws themselves are
    // near 4950 and 100.
    EXPECT_NEAR(stones, WAVES / 2.0, WAVES / 20.0);
    EXPECT_NEAR(gems, WAVES / 99.0, 40);
    EXPECT_THAT(Counts(loot), ElementsAre(std::pair{GOLD, 5 * WAVES}, std::pair{EXP, 7 * WAVES},
                                          std::pair{STONE, stones}, std::pair{GEM, gems}));

    // A multiplier of 2 multiplies the goods and halves the denominators: 3 / 2 = 1 always drops.
    LuckyDogManager::Instance().luckyDogData->offlineFilter = {GEM};
    EXPECT_THAT(Counts(Roll(2, 10, INT_MAX, 2)),
                ElementsAre(std::pair{GOLD, 100}, std::pair{EXP, 140}, std::pair{STONE, 20}));
}

TEST_F(OfflineEarnings, NoWavesRollNothingAndSendNothing) {
    for (const int waves : {0, -3}) EXPECT_THAT(Roll(2, waves), IsEmpty());
    // Nor does a wave whose every drop is filtered out.
    LuckyDogManager::Instance().luckyDogData->offlineFilter = {GOLD, EXP, STONE, GEM};
    EXPECT_THAT(Roll(2, 5), IsEmpty());
    // Roll returns an empty list both for no send and for an empty send; this tells the two apart.
    EXPECT_TRUE(sink.sends.empty());
}

TEST_F(OfflineEarnings, GoodsShareASlotAndEachPieceOfEquipmentHasItsOwn) {
    // Two monsters with gold and a sword each, three waves, the multiplier 2.
    const std::vector<BagItemAttr> loot = Roll(3, 3, INT_MAX, 2);
    EXPECT_THAT(Counts(loot), ElementsAre(std::pair{GOLD, 60}, std::pair{SWORD, 1}, std::pair{SWORD, 1},
                                          std::pair{SWORD, 1}, std::pair{SWORD, 1}, std::pair{SWORD, 1},
                                          std::pair{SWORD, 1}));
    EXPECT_EQ(loot[0].onlyKey, "1");
    std::set<std::string> keys;
    for (const BagItemAttr& sword : std::span(loot).subspan(1)) {
        EXPECT_TRUE(std::regex_match(sword.onlyKey, std::regex(R"(10000_\d\d:\d\d_\$\d{6})")))
            << sword.onlyKey;
        EXPECT_EQ(sword.ItemData->ItemMaxATK, 5);
        EXPECT_EQ(sword.ItemWeight, 7);
        keys.insert(sword.onlyKey);
    }
    // A set keeps equal keys once, so six entries mean that no two swords share a key.
    EXPECT_EQ(keys.size(), 6U);
}

TEST_F(OfflineEarnings, TheFiltersLeaveItemsAndNecklacesBelowTheLuckLimit) {
    LuckyDogData& filters = *LuckyDogManager::Instance().luckyDogData;
    filters.luckyNecklaceFilter = 2;
    EXPECT_THAT(Counts(Roll(5, 2)), ElementsAre(std::pair{EXP, 4}));
    // The necklace has luck 1, so a limit equal to its luck still lets it through.
    filters.luckyNecklaceFilter = 1;
    EXPECT_THAT(Counts(Roll(5, 1)), ElementsAre(std::pair{NECKLACE, 1}, std::pair{EXP, 2}));
    filters.offlineFilter = {EXP};
    EXPECT_THAT(Counts(Roll(5, 1)), ElementsAre(std::pair{NECKLACE, 1}));
}

TEST_F(OfflineEarnings, TheRollStopsAtTheFreeWeightKeepingTheItemThatReachedIt) {
    // Swords weigh 7, gold nothing: free weight 0 takes the first drop, the gold, and stops.
    EXPECT_THAT(Counts(Roll(3, 5, 0)), ElementsAre(std::pair{GOLD, 5}));
    EXPECT_THAT(Counts(Roll(3, 5, -10)), ElementsAre(std::pair{GOLD, 5}));
    // 7, 14: the second sword reaches 10, in wave 0.
    EXPECT_THAT(Counts(Roll(3, 5, 10)),
                ElementsAre(std::pair{GOLD, 5}, std::pair{SWORD, 1}, std::pair{SWORD, 1}));
    // The log keeps the lines of all rolls so far: free weights 0, -10 and 10 each ended in wave
    // 0.
    EXPECT_EQ(log.Count("击杀到第0波次背包负重已满"), 3);
    // Wave 0 ends at weight 14, below 15. Wave 1 adds gold and then a sword, 21, and stops before
    // the second monster, hence 15 gold and three swords.
    EXPECT_THAT(Counts(Roll(3, 5, 15)), ElementsAre(std::pair{GOLD, 15}, std::pair{SWORD, 1},
                                                    std::pair{SWORD, 1}, std::pair{SWORD, 1}));
    EXPECT_EQ(log.Count("击杀到第1波次背包负重已满"), 1);
}

TEST_F(OfflineEarnings, SumsOfLootStopAtTheLargestIntInsteadOfWrapping) {
    // 1.5e9 stones weigh 3e9: past the largest int, so the first wave fills any bag.
    EXPECT_THAT(Counts(Roll(6, 4, INT_MAX - 1)), ElementsAre(std::pair{STONE, 1500000000}));
    // Without a stone, 2e9 gold a wave, doubled, over three waves.
    LuckyDogManager::Instance().luckyDogData->offlineFilter = {STONE};
    // The full sum would be 2e9 x 2 x 3 = 1.2e10.
    EXPECT_THAT(Counts(Roll(6, 3, INT_MAX, 2)), ElementsAre(std::pair{GOLD, INT_MAX}));
}

TEST_F(OfflineEarnings, TimeAwayBeforeTheStartGivesNoWaves) {
    EXPECT_EQ(OfflineFightBalance::CountWaves(30 * 24 * 3600, 2), 1296000);
    // Only whole waves count: 7 / 2 is 3.
    EXPECT_EQ(OfflineFightBalance::CountWaves(7, 2), 3);
    EXPECT_EQ(OfflineFightBalance::CountWaves(-1, 2), 0);
    // Plain division would give -1800 waves here.
    EXPECT_EQ(OfflineFightBalance::CountWaves(-3600, 2), 0);
    EXPECT_EQ(OfflineFightBalance::CalculateTotalKillWaveNum(attri, {}, 1, -3600), 0);
}

TEST_F(OfflineEarnings, TheOlderEstimateLimitsLuckAndCountsWholeWaves) {
    // 76.13 / 0.6 = 126.88 seconds.
    EXPECT_EQ(OfflineFightBalance::CalculateKillOneWaveTime(attri, {}, 1), 127);
    // One second short of 100 waves of 127 seconds, so the last one does not count.
    EXPECT_EQ(OfflineFightBalance::CalculateTotalKillWaveNum(attri, {}, 1, 12699), 99);
    // Luck 15 becomes 9, in the totals given too, and doubles the spread: 42.74 / 0.6 = 71.2.
    attri.Luck = 15;
    EXPECT_EQ(OfflineFightBalance::CalculateKillOneWaveTime(attri, {}, 1), 71);
    // The limit of 0 to 9 is written back into the caller's attributes, not applied to a copy.
    EXPECT_EQ(attri.Luck, 9);
    attri.Luck = -4;
    // With level 2 of skill 201 (0.4) the speed-up is 1.
    const SkillManager::SkillMap skills{
        {201, std::make_shared<SkillAttri>(SkillAttri{.skillID = 201, .curLevel = 2})}};
    // A luck of 0 leaves the spread at half, as in the base case, so the wave is 76.13 / 1
    // seconds, rounded to 76.
    EXPECT_EQ(OfflineFightBalance::CalculateKillOneWaveTime(attri, skills, 1), 76);
    EXPECT_EQ(attri.Luck, 0);
}

TEST_F(OfflineEarnings, BalanceRunsOnceAndNotUnderTenMinutes) {
    OfflineFightBalance::Balance(attri, {}, 2, 599, INT_MAX, 1);
    EXPECT_THAT(sink.notices, ElementsAre("小于10分钟不计算收益！"));
    // Sends nothing although an hour is long enough: the short call before it has already used up
    // the one run.
    OfflineFightBalance::Balance(attri, {}, 2, 3600, INT_MAX, 1);
    EXPECT_TRUE(sink.sends.empty());

    OfflineFightBalance::isAlreadyOfflineLoot = false;
    // Point 2 has one monster without HP: 1 hit, 1.3 x 6 + 1 = 8.83 s, 14.7 s with the speed-up, so 15.
    engine::Random::Seed(1);
    OfflineFightBalance::Balance(attri, {}, 2, 3600, INT_MAX, 1);
    ASSERT_EQ(sink.sends.size(), 1U);
    // 240 waves with 5 gold each make 1200. Gold is in the first slot because it is the first drop
    // of the row and always falls.
    EXPECT_EQ(sink.sends[0][0].ItemCount, 5 * (3600 / 15));
}

}  // namespace
}  // namespace game
