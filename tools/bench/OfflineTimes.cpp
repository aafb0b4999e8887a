/*
 * Builds a level 1 character, readies the managers that take in loot, and then runs the same
 * 30-day offline settlement five times, keeping the duration of each round. The tables are loaded
 * first, because the character, the filter and the choice of the spawn point all rest on them.
 */
#include "bench/OfflineTimes.h"

#include <chrono>
#include <climits>
#include <stdexcept>

#include "app/Application.h"
#include "character/BagItemManager.h"
#include "character/EquipDataManager.h"
#include "character/PlayerDataManager.h"
#include "character/SaveDataManager.h"
#include "character/WarehouseDataManager.h"
#include "config/CsvDataMgr.h"
#include "fight/LuckyDogManager.h"
#include "fight/OfflineFightBalance.h"

namespace bench {

namespace {

using namespace game;

constexpr int ROUNDS = 5;
constexpr std::int64_t MONTH_SECONDS = 30 * 24 * 3600;
constexpr float WAVE_SECONDS = 2;
constexpr int GOLD = 1;
constexpr int EXPERIENCE = 3;

// Adds up table entries without weighing their chances; a monster listed twice at the point counts
// twice.
int DropEntries(const MongenConfig& point) {
    int entries = 0;
    for (const int monster : point.closeCombatList) {
        entries += static_cast<int>(CsvDataMgr::MonsterTable.Require(monster).drop.size());
    }
    return entries;
}

int BusiestPoint() {
    const MongenConfig* busiest = nullptr;
    for (const MongenConfig& point : CsvDataMgr::MongenTable.Rows()) {
        // The strict comparison keeps the earlier row on a tie.
        if (!busiest || DropEntries(point) > DropEntries(*busiest)) busiest = &point;
    }
    if (!busiest) throw std::runtime_error("the monster points' table is empty");
    return busiest->id;
}

}  // namespace

OfflineTimes TimeOffline(const app::Options& options) {
    app::Application application(options);
    CsvDataMgr::Init(engine::Assets::Get().Folder());
    SaveDataManager::Instance().saveData->playerData = {.Name = "小骷髅", .Level = 1, .Sex = 1};
    // The managers that the intake of gold and experience reaches, bound as play start binds them.
    PlayerDataManager::Instance().InitPlayerData();
    BagItemManager& bag = BagItemManager::Instance();
    bag.Init();
    WarehouseDataManager::Instance().InitWarehouseData();
    EquipDataManager::Instance().InitEquipData();
    PlayerDataManager::Instance().InitComputeData();
    application.Step(0);  // the bag starts listening for loot
    std::vector<int>& filter = LuckyDogManager::Instance().luckyDogData->offlineFilter;
    // Each equipment id but gold and experience is added to whatever the filter already holds, so
    // that those two alone are picked up.
    for (const EquipConfig& item : CsvDataMgr::EquipTable.Rows()) {
        if (item.id != GOLD && item.id != EXPERIENCE) filter.push_back(item.id);
    }

    OfflineTimes times{.mapID = BusiestPoint(),
                       .waves = OfflineFightBalance::CountWaves(MONTH_SECONDS, WAVE_SECONDS)};
    for (int round = 0; round < ROUNDS; ++round) {
        const auto start = std::chrono::steady_clock::now();
        // The character is not reset between rounds: a later round starts from what the earlier
        // ones brought in, and the free weight is asked for anew.
        OfflineFightBalance::CalculateOfflineLoot(times.mapID, times.waves, bag.GetRemainBagWeight(), 1);
        times.settle.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return times;
}

}  // namespace bench
