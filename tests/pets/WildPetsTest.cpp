// The wild pets of a map on the game clock: the roaming table and the refresh times as numbers, then a
// small map of two station and two roaming markers, each with an area of its own, shown and taken away
// again as the clock runs through the daily refresh, the clock slots and the space key.
#include <gmock/gmock.h>

#include "character/SaveDataManager.h"
#include "config/CsvDataMgr.h"
#include "core/TimeManager.h"
#include "core/TimeTools.h"
#include "engine/input/Input.h"
#include "engine/physics/PathGrid.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Time.h"
#include "engine/ui/InputField.h"
#include "pets/PetChallengeManager.h"
#include "pets/PetDraw.h"
#include "pets/PetManager.h"
#include "pets/PetPositionUpdate.h"
#include "pets/PetUpdateManager.h"
#include "pets/WildPetRules.h"
#include "platform/DeviceClock.h"
#include "support/EngineTest.h"
#include "world/MovePingPang.h"
#include "world/PetPos.h"

namespace game {
namespace {

namespace chrono = std::chrono;
using Range = WildPetRules::SpeciesRange;

// 2027-01-15 on the game's calendar.
constexpr chrono::local_days DAY = chrono::local_days(chrono::year(2027) / 1 / 15);

// The seconds come as a double, and a value such as 59.99 has no exact binary form, so they are
// rounded to the nearest tick of DateTime. Truncation could land a tick early.
DateTime At(chrono::local_days day, int hour, int minute, double second = 0) {
    return day + chrono::hours(hour) + chrono::minutes(minute) +
           chrono::round<DateTime::duration>(chrono::duration<double>(second));
}

// Turns a game time into whole seconds since the epoch, rounding down, so that it can be compared
// with the stamps in the save.
std::int64_t StampOf(DateTime time) {
    return chrono::floor<chrono::seconds>(TimeTools::ToInstant(time)).time_since_epoch().count();
}

TEST(WildPetRules, RoamingSpeciesByDrawAndHour) {
    // Each draw is tried at hours 16 and 17, on both sides of the change. A draw of 50 gives 3022
    // to 3028 at 16 but 3029 to 3033 at 17, while 10 gives 3022 to 3028 at both. Draws 1 and 100
    // are the two ends.
    const struct {
        int r;
        Range early, late;
    } cases[] = {
        {1, {3013, 3021}, {3013, 3021}},  {9, {3013, 3021}, {3013, 3021}},  {10, {3022, 3028}, {3022, 3028}},
        {50, {3022, 3028}, {3029, 3033}}, {54, {3022, 3028}, {3029, 3033}}, {55, {3029, 3033}, {3029, 3033}},
        {92, {3029, 3033}, {3034, 3035}}, {95, {3034, 3035}, {3034, 3035}}, {100, {3034, 3035}, {3034, 3035}},
    };
    for (const auto& [r, early, late] : cases) {
        EXPECT_EQ(WildPetRules::RoamingSpecies(r, 16), early) << r;
        EXPECT_EQ(WildPetRules::RoamingSpecies(r, 17), late) << r;
        // Hour 0 uses the early ranges again, so the late ones do not carry on past midnight.
        EXPECT_EQ(WildPetRules::RoamingSpecies(r, 0), early) << r;
    }
}

TEST(WildPetRules, AMapIsDueAgainAtTheFirstEightOClockAfterItsRoll) {
    const chrono::local_days next = DAY + chrono::days(1);
    // The due time lies strictly after the roll: a map rolled at 08:00:00 waits a whole day, or it
    // would be due again at once. One rolled at midnight is due the same morning.
    const std::pair<DateTime, DateTime> cases[] = {
        {At(DAY, 7, 0), At(DAY, 8, 0)},        {At(DAY, 7, 59, 59), At(DAY, 8, 0)},
        {At(DAY, 8, 0), At(next, 8, 0)},       {At(DAY, 9, 0), At(next, 8, 0)},
        {At(DAY, 22, 0), At(next, 8, 0)},      {At(DAY, 0, 0), At(DAY, 8, 0)},
        {At(DAY, 23, 59, 59), At(next, 8, 0)},
    };
    for (const auto& [rolled, due] : cases) {
        EXPECT_EQ(WildPetRules::NextRefresh(StampOf(rolled)), StampOf(due)) << StampOf(rolled);
    }
}

TEST(WildPetRules, ASlotIsSeenByTheOneCheckThatPassedIt) {
    const chrono::local_days next = DAY + chrono::days(1);
    // The span leaves out `after` and takes in `upTo`, so back-to-back checks share no instant.
    // 12:59:59 to 13:00:00 sees the slot, while 08:30:00 to 08:30:01 does not, because the check
    // that ended at 08:30:00 had it. The last case crosses midnight and must still find the next
    // day's 08:30.
    const struct {
        DateTime after, upTo;
        bool seen;
    } cases[] = {
        {At(DAY, 8, 29, 59.5), At(DAY, 8, 30, 0.5), true},
        // Neither check fell inside the slot's second.
        {At(DAY, 8, 29, 59.99), At(DAY, 8, 30, 1.01), true},
        {At(DAY, 8, 30, 0.5), At(DAY, 8, 30, 1.5), false},
        {At(DAY, 8, 30, 0), At(DAY, 8, 30, 1), false},
        {At(DAY, 8, 31, 0), At(DAY, 8, 32, 0), false},
        {At(DAY, 12, 59, 59), At(DAY, 13, 0, 0), true},
        {At(DAY, 22, 59, 59.5), At(DAY, 23, 0, 0.5), true},
        {At(DAY, 23, 59, 59.5), At(next, 0, 0, 0.5), false},
        {At(DAY, 23, 30), At(next, 8, 45), true},
    };
    for (const auto& [after, upTo, seen] : cases) {
        EXPECT_EQ(WildPetRules::SlotPassed(after, upTo), seen) << StampOf(after);
    }
}

// Gives each test a new save, a pet table of species 3001 to 3035 and a simulated clock at 22:00.
// The draw script, the clock and the tables are global state, so the destructor puts them back for
// the tests that follow.
class WildPets : public test::EngineTest {
protected:
    // The other rows have 5 in the time column, so a countdown taken from the wrong row would show
    // up as 300 seconds instead of 1800.
    static constexpr int SHORT = 3003;  // 30 minutes

    WildPets() {
        std::string rows = "id,name,quality,catchCoefficient,time,attribute,fightAttribute\n";
        for (int id = 3001; id <= 3035; ++id) {
            rows += std::to_string(id) + ",宠" + std::to_string(id) + ",1,60," + (id == SHORT ? "30" : "5") +
                    ",,\n";
        }
        CsvDataMgr::PetTable = PetTable(rows);
        engine::ComponentRegistry::Get().Add<PetPos, MovePingPang>();
        SaveDataManager::Instance().saveData = std::make_shared<SaveData>();
        PetManager::Instance().InitPetData();
        TimeTools::TimeServerUrl.clear();
        SetClock(At(DAY, 22, 0));
    }
    ~WildPets() override {
        PetDraw::script.clear();
        platform::DeviceClock::UseSystem();
        CsvDataMgr::Unload();
    }

    // The game clock reads `time` now.
    static void SetClock(DateTime time) {
        // Tests also use this to jump backward, as from 22:00 to 08:29 of the same day. The device
        // clock is set before RecordTime is called, so the game clock is recorded at the new time.
        platform::DeviceClock::Simulate(chrono::system_clock::time_point(TimeTools::ToInstant(time)));
        TimeManager::Instance().RecordTime();
    }

    // Shows the map, as the map manager does when a template arrives.
    Object& Show(float interval = 1) {
        // Areas and roaming markers are paired by their order under their parents: the first
        // roaming pet belongs to A, the second to B. The two stations stand apart from both areas.
        Object& map = Build(R"(<Object name="Map" size="60 10">
            <Object name="NormalPets">
              <Object name="3002" prefab="Prefabs/PetPos" at="-20 0"/>
              <Object name="3004" prefab="Prefabs/PetPos" at="-15 0"/>
            </Object>
            <Object name="PetAreas">
              <Object name="A" at="0 0" size="4 2"/>
              <Object name="B" at="10 0" size="4 2"/>
            </Object>
            <Object name="RandomPets">
              <Object name="3029" prefab="Prefabs/PetPos" at="0 0"/>
              <Object name="3030" prefab="Prefabs/PetPos" at="10 0"/>
            </Object>
        </Object>)");
        // The three parents and the interval are assigned before Step, so they are in place when
        // the first frame runs. When Show returns, the layout has been rolled or restored and can
        // be read at once.
        auto& refresher = map.AddComponent<PetUpdateManager>();
        refresher.normalPetsParent = map.Child("NormalPets");
        refresher.randomPetsParent = map.Child("RandomPets");
        refresher.randomPetsRectParent = map.Child("PetAreas");
        refresher.randoomPetCheckIntervalTime = interval;
        Step();
        return map;
    }
    // Runs a frame between destroying one map and building the next. The save outlives the map,
    // and the next Show restores from it.
    void Leave(Object& map) {
        map.Destroy();
        Step();
    }

    // Holds copies of what a marker shows, so a layout can still be compared after its map has
    // been destroyed.
    struct Marker {
        std::string name;
        Vec2 at;
        bool moves;
        bool operator==(const Marker&) const = default;
    };
    // Stations come first and roaming pets after them, so on the map from Show indexes 0 and 1 are
    // stations, 2 and 3 roaming pets. The tests index the result by this order. Each call also
    // checks that a marker's config matches the species in its object name.
    static std::vector<Marker> Markers(Object& map) {
        std::vector<Marker> markers;
        for (const char* parent : {"NormalPets", "RandomPets"}) {
            for (Object* pet : map.Child(parent)->Children()) {
                const auto& marker = pet->Require<PetPos>();
                EXPECT_EQ(std::to_string(marker.petConfig->id), pet->name) << "draws its own species";
                markers.push_back({pet->name, Vec2(pet->transform.Position()), marker.ResetFlag});
            }
        }
        return markers;
    }
    static SaveData& Save() { return *SaveDataManager::Instance().saveData; }
    // Key 0 holds the map's stamp, as it holds the map's two layouts in normalPets and randomPets.
    static std::int64_t Rolled() { return Save().lastUpdateTime.at(0); }
    static std::int64_t Now() { return TimeManager::Instance().GetCurTimeStamp(); }
};

TEST_F(WildPets, TheDailyRefreshRollsAMapOnlyFromEightOClock) {
    Object& first = Show();
    EXPECT_EQ(Rolled(), Now()) << "the first visit rolls and stamps the map";
    const auto rolled = Markers(first);
    for (const Marker& marker : rolled) EXPECT_GE(std::stoi(marker.name), 3002);
    EXPECT_TRUE(rolled[2].moves) << "rolled roaming pets move off what they land on";
    const engine::Rect area = first.Child("PetAreas")->Child(1).transform.WorldRect();
    EXPECT_TRUE(area.Contains(rolled[3].at)) << "the second roaming pet in the second area";
    EXPECT_THAT(Save().normalPets.at(0), testing::SizeIs(2));
    EXPECT_THAT(Save().randomPets.at(0), testing::SizeIs(2));
    Leave(first);

    // 07:59:59 next morning: the same layout, restored.
    engine::Time::Advance(10 * 3600 - 1);
    // Read before the map is shown again, since a stamp taken afterwards could not tell a restore
    // from a new roll.
    const std::int64_t stamp = Rolled();
    Object& again = Show();
    auto restored = Markers(again);
    EXPECT_EQ(Rolled(), stamp) << "a restore does not stamp";
    for (std::size_t i = 0; i < rolled.size(); ++i) {
        EXPECT_EQ(restored[i].name, rolled[i].name);
        EXPECT_EQ(restored[i].at, rolled[i].at);
    }
    // The flag tells the two paths apart: set after a roll, clear after a restore. The tests below
    // use it as the sign that a map was rolled.
    EXPECT_FALSE(restored[2].moves) << "restored roaming pets stay where they were";
    Leave(again);

    engine::Time::Advance(1);
    Object& morning = Show();
    // A map rolled at 22:00 is due at 08:00 exactly. The 35,999 seconds above stopped one second
    // short of that, and this last second reaches it, so the bound itself counts as due.
    EXPECT_EQ(Rolled(), Now()) << "08:00: rolled again";
    EXPECT_EQ(Rolled(), StampOf(At(DAY + chrono::days(1), 8, 0)));
    EXPECT_TRUE(Markers(morning)[2].moves);
}

TEST_F(WildPets, ASavedLayoutThatDoesNotFitTheMarkersIsRolledAgain) {
    Leave(Show());
    // A copy, not a reference, because the rolls below overwrite the live save and each round has
    // to start from the same good state.
    const SaveData good = Save();
    // Each entry breaks one thing. The station elsewhere keeps the count at two, so only key 5,
    // which has no marker, gives it away. The last entry moves a pet by 10, the distance between
    // the areas, which puts it into A: standing in some area is not enough, it must be its own.
    const std::pair<const char*, std::function<void(SaveData&)>> damages[] = {
        {"fits", [](SaveData&) {}},
        {"no stations", [](SaveData& save) { save.normalPets.clear(); }},
        {"a station short", [](SaveData& save) { save.normalPets[0].erase(1); }},
        {"a station elsewhere",
         [](SaveData& save) {
             save.normalPets[0] = {{0, 3002}, {5, 3002}};
         }},
        {"a roaming pet too many",
         [](SaveData& save) { save.randomPets[0].push_back(save.randomPets[0][0]); }},
        {"a roaming pet short", [](SaveData& save) { save.randomPets[0].pop_back(); }},
        {"no such species", [](SaveData& save) { save.randomPets[0][1].first = 99; }},
        {"outside its area", [](SaveData& save) { save.randomPets[0][1].second.x -= 10; }},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        Save() = good;
        damage(Save());
        // Eight rounds of a minute stay far from 08:00, so the daily refresh cannot cause a roll
        // here. The minute also makes a new stamp differ from the good one.
        engine::Time::Advance(60);
        Object& map = Show();
        const bool restored = std::string_view(name) == "fits";
        EXPECT_EQ(Rolled(), restored ? good.lastUpdateTime.at(0) : Now());
        // After a roll the save is whole again, with two entries in each layout whatever was
        // damaged.
        EXPECT_EQ(Save().normalPets.at(0).size(), 2U);
        EXPECT_EQ(Save().randomPets.at(0).size(), 2U);
        EXPECT_NE(Markers(map)[2].moves, restored);
        Leave(map);
    }
}

TEST_F(WildPets, TheRoamingPetsRollAtEachClockSlotWhileTheMapIsShown) {
    // Checks 2.5 s apart, at about 08:29:58.6 and 08:30:01.1: none of them inside 08:30:00.
    SetClock(At(DAY, 8, 29, 58));
    engine::Time::Advance(0.6);
    Object& map = Show(2.5);
    const std::int64_t stamp = Rolled();
    const auto stations = Save().normalPets;
    // Emptying the saved layout makes the next roll visible, since entries found here later must
    // have been written by it.
    Save().randomPets.clear();
    // The slot's roll: a draw of 100 and species 3035 for both roaming markers.
    PetDraw::script = {100, 3035, 100, 3035};
    // Four seconds lead from 08:29:58.6 to about 08:30:02.6, past the check at 08:30:01.1 but
    // short of the one at 08:30:03.6. The script therefore has to serve a single roll, with two
    // draws for each marker.
    Wait(4);
    EXPECT_THAT(Save().randomPets.at(0), testing::SizeIs(2)) << "rolled and written";
    EXPECT_EQ(Markers(map)[2].name, "3035");
    EXPECT_EQ(Markers(map)[3].name, "3035");
    EXPECT_EQ(Save().normalPets, stations) << "the stations stay";
    EXPECT_EQ(Rolled(), stamp) << "a slot does not stamp the map";

    Save().randomPets.clear();
    // A minute holds some 24 more checks, and none of them may take the 08:30 slot a second time.
    Wait(60);
    EXPECT_TRUE(Save().randomPets.empty()) << "once for each slot";
    Leave(map);

    // Shown from 08:31 on, the roaming pets stay until 13:00.
    SetClock(At(DAY, 8, 31));
    Object& later = Show();
    // Cleared after Show, which has already written a layout of its own, so only a slot's roll
    // could fill it again.
    Save().randomPets.clear();
    Wait(30);
    EXPECT_TRUE(Save().randomPets.empty());
    Leave(later);
}

TEST_F(WildPets, ARollLooksAtTheWalkGraphWithEachFloatingMarkerOnItsSpot) {
    Object& map = Build(R"(<Object name="Map" size="60 10">
        <PathGrid cell="0.25" clearance="0.35" softClearance="0.65" softRise="0.6"/>
        <Object name="NormalPets"><Object name="3002" prefab="Prefabs/PetPos" at="-20 0"/></Object>
        <Object name="PetAreas"><Object name="A" at="10 0" size="4 2"/></Object>
        <Object name="RandomPets"><Object name="3029" prefab="Prefabs/PetPos" at="10 0"/></Object>
    </Object>)");
    auto& refresher = map.AddComponent<PetUpdateManager>();
    refresher.normalPetsParent = map.Child("NormalPets");
    refresher.randomPetsParent = map.Child("RandomPets");
    refresher.randomPetsRectParent = map.Child("PetAreas");
    Step();
    const auto& grid = map.Require<engine::PathGrid>();
    Object& station = map.Child("NormalPets")->Child(0);
    // Taken after a single frame, before the station has floated far, as the spot the later
    // distances are measured from.
    const Vec2 spot(station.transform.Position());
    // The roaming pets roll while the station is near the top of its float.
    for (double waited = 0; station.transform.Position().y < spot.y + 0.45f && waited < 6; waited += 0.05) {
        Wait(0.05);
    }
    // The loop also ends after six seconds without reaching the height. The checks below would
    // then prove nothing, because a marker still on its spot blocks the same points either way.
    ASSERT_GT(station.transform.Position().y, spot.y + 0.45f);
    refresher.UpdateAllRandomPets();

    using Avoid = engine::PathGrid::Avoid;
    // A marker of radius 0.5 with its way kept 0.65 off: a point 1 below its spot is touched on the way down.
    EXPECT_FALSE(grid.IsWalkable(spot - Vec2(0, 1), Avoid::Markers)) << "below the spot it comes down to";
    EXPECT_FALSE(grid.IsWalkable(spot + Vec2(0, 1.6f), Avoid::Markers)) << "above the top of its float";
    EXPECT_TRUE(grid.IsWalkable(spot - Vec2(0, 1.3f), Avoid::Markers));
    // The roll must not leave the station pulled down to its spot, which would show as a jump.
    EXPECT_NEAR(station.transform.Position().y, spot.y + 0.45f, 0.15f) << "left where it floats";
}

TEST_F(WildPets, TheSpaceKeyRollsEverythingUnlessATextFieldHasIt) {
    Object& canvas =
        BuildOnCanvas(R"(<Object name="Field" size="300 80"><Text/><InputField label="."/></Object>)");
    Object& map = Show();
    const auto space = [] { engine::Input::Get().Push({.kind = engine::InputEvent::Kind::Key}); };

    // Stamps are whole seconds, so without this gap a roll by the key would leave the same stamp
    // as Show.
    engine::Time::Advance(5);
    auto& field = canvas.Child("Field")->Require<engine::InputField>();
    engine::Input::Get().SetFocus(&field);
    // The key is only queued here and takes effect in the following Step, so the focus must be set
    // before that.
    space();
    Step();
    EXPECT_LT(Rolled(), Now()) << "typed into the field";

    engine::Input::Get().SetFocus(nullptr);
    space();
    Step();
    EXPECT_EQ(Rolled(), Now()) << "the stations rolled and stamped the map";
    EXPECT_TRUE(Markers(map)[2].moves);
}

TEST_F(WildPets, ASpeciesIsOpenAgainItsMinutesAfterItWasFought) {
    auto& challenges = PetChallengeManager::Instance();
    EXPECT_TRUE(challenges.CheckPetCountdown(SHORT));
    EXPECT_EQ(challenges.GetCountdownById(SHORT), 0);
    // An unknown species is refused and leaves no entry in the save.
    EXPECT_FALSE(challenges.RecordPetCountdown(99));
    EXPECT_FALSE(Save().petCountdown.contains(99));

    const std::int64_t fought = Now();
    ASSERT_TRUE(challenges.RecordPetCountdown(SHORT));
    // What is stored is the end time, not the start: 30 minutes are 1800 seconds. The species is
    // still closed at 1799 and open at exactly 1800.
    EXPECT_EQ(Save().petCountdown.at(SHORT), fought + 1800) << "kept in the save";
    EXPECT_EQ(PetManager::Instance().petCountdown->at(SHORT), fought + 1800) << "the same table";
    engine::Time::Advance(1799);
    EXPECT_FALSE(challenges.CheckPetCountdown(SHORT));
    EXPECT_EQ(challenges.GetCountdownById(SHORT), 1);
    engine::Time::Advance(1);
    EXPECT_TRUE(challenges.CheckPetCountdown(SHORT));
    engine::Time::Advance(5);
    // The entry stays after the species opens, and the remainder runs below zero, so callers must
    // not take it for a count that stops at 0.
    EXPECT_EQ(challenges.GetCountdownById(SHORT), -5);

    // Fought again: the new end replaces the old one.
    ASSERT_TRUE(challenges.RecordPetCountdown(SHORT));
    EXPECT_EQ(Save().petCountdown.at(SHORT), Now() + 1800);
}

TEST_F(WildPets, TheOlderRefresherRollsItsOwnMarkersWithoutTheSave) {
    Object& map = Build(R"(<Object name="Old">
        <Object name="Points"><Object at="0 0"/><Object at="10 0"/></Object>
        <Object name="Pets">
          <Object name="3029" prefab="Prefabs/PetPos"/><Object name="3030" prefab="Prefabs/PetPos"/>
        </Object>
    </Object>)");
    Object& pets = *map.Child("Pets");
    // Kept inactive until the fields and the draw script are set, so that the refresher does not
    // start its first roll without them.
    pets.SetActive(false);
    auto& refresher = pets.AddComponent<PetPositionUpdate>();
    refresher.updateTypeFlag = static_cast<int>(PetPositionUpdate::UpdateType::Roaming);
    refresher.RandomPePointCollectionTransform = map.Child("Points");
    // The first hides at 70; the second shows at 69 with r = 95 and species 3034, one unit right and down.
    PetDraw::script = {70, 69, 95, 3034, 0.6f, -0.6f};
    pets.SetActive(true);
    Step();
    EXPECT_FALSE(pets.Child(0).IsActive());
    EXPECT_EQ(pets.Child(1).name, "3034");
    // The offsets 0.6 and -0.6 become whole steps of 1 and -1 from the second point at (10, 0).
    EXPECT_EQ(Vec2(pets.Child(1).transform.Position()), Vec2(11, -1));
    EXPECT_TRUE(Save().randomPets.empty());

    refresher.updateTypeFlag = static_cast<int>(PetPositionUpdate::UpdateType::Station);
    refresher.stationPetUpdateIntervalTime = 2;
    PetDraw::script = {3001, 3020};
    // Just over one interval of 2 seconds, so one update runs and the two scripted species are
    // enough. The marker hidden by the roaming roll gets its species as well.
    Wait(2.1);
    EXPECT_EQ(pets.Child(0).name, "3001");
    EXPECT_EQ(pets.Child(1).name, "3020");
}

}  // namespace
}  // namespace game
