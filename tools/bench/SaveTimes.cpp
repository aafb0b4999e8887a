/*
 * Fills the save record to a large size once, then writes and reads it 51 times, taking the time
 * of each half. Each round saves before it loads, and Milliseconds turns a failed half into an
 * exception, so a failure never enters the figures.
 */
#include "bench/SaveTimes.h"

#include <fmt/core.h>

#include <chrono>

#include "app/Application.h"
#include "character/LootpropGenerate.h"
#include "character/SaveDataManager.h"
#include "config/CsvDataMgr.h"
#include "online/GameSaveManager.h"

namespace bench {

namespace {

using namespace game;

// An odd count gives the median a true middle: the 26th of 51 sorted values.
constexpr int ROUNDS = 51;
constexpr int PETS = 20;
constexpr int SWORD = 10000;

void Fill(SaveData& save) {
    save.playerData = {.Name = "小骷髅", .Level = GlobalConfig::MAX_LEVEL, .Sex = 1};
    // Each slot gets a kit generated for it alone, so the slots need not be equal.
    const auto fill = [](ItemSlots& slots) {
        for (BagItemAttr& slot : slots) {
            slot = {LootpropGenerate::GenerateKit(SWORD), 1, fmt::format("{}_12:00_$123456", SWORD)};
        }
    };
    fill(save.bagItemAttrs);
    for (auto& [number, page] : save.warehouses) fill(page);
    // Taking the first 20 rows requires that the table has that many.
    for (const PetConfig& row : CsvDataMgr::PetTable.Rows().first(PETS)) {
        save.pets.push_back(
            std::make_shared<PetAttri>(PetAttri{.ID = row.id, .Name = row.name, .Quality = 1, .Level = 1}));
    }
}

template <class Work>
double Milliseconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    if (!work()) throw std::runtime_error("the timed save was not written or not read");
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

SaveTimes TimeSaves(const app::Options& options) {
    app::Application application(options);
    CsvDataMgr::Init(engine::Assets::Get().Folder());
    Fill(*SaveDataManager::Instance().saveData);
    auto& manager = GameSaveManager::Instance();
    SaveTimes times;
    for (int round = 0; round < ROUNDS; ++round) {
        times.save.push_back(Milliseconds([&] {
            bool written = false;
            manager.NormalSave(manager, [&](bool result) { written = result; });
            // The result is read after a single step. If the callback has not run by then,
            // `written` is still false and the round throws.
            application.Step(0);
            return written;
        }));
        times.load.push_back(
            Milliseconds([] { return GameSaveManager::LoadSaves(GameSaveManager::SaveFolder()); }));
    }
    return times;
}

}  // namespace bench
