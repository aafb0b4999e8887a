/*
 * Fills and empties the static tables through one shared list, ForEachTable: Init has each table
 * load itself from the Tables folder, and Unload replaces each with a newly made, empty one.
 */
#include "config/CsvDataMgr.h"

#include <spdlog/spdlog.h>

namespace game {
namespace {

// A table left out of this list is neither loaded nor emptied.
template <class Visit>
void ForEachTable(Visit visit) {
    visit(CsvDataMgr::MonsterTable);
    visit(CsvDataMgr::BosschallengeTable);
    visit(CsvDataMgr::BuffTable);
    visit(CsvDataMgr::EquipTable);
    visit(CsvDataMgr::MagicTable);
    visit(CsvDataMgr::MongenTable);
    visit(CsvDataMgr::PickupTable);
    visit(CsvDataMgr::PremiumTable);
    visit(CsvDataMgr::StoreTable);
    visit(CsvDataMgr::PetTable);
    visit(CsvDataMgr::PetLevelTable);
}

}  // namespace

void CsvDataMgr::Init(const std::filesystem::path& assetFolder) {
    if (isInited) return;
    try {
        ForEachTable([&](auto& table) { table.Load(assetFolder / "Tables"); });
    } catch (const TableError&) {
        Unload();
        throw;
    }
    // The fight assistant's pickup lists are made from these rows, so the log keeps what they offered.
    if (spdlog::should_log(spdlog::level::debug)) {
        // The text is built before debug() is entered, whatever the log level, hence the check
        // around the loop.
        for (const PickupConfig& row : PickupTable.Rows()) spdlog::debug("{}", row.ToString());
    }
    // Set last, so a failed load can be tried again.
    isInited = true;
}

void CsvDataMgr::Unload() {
    ForEachTable([]<class T>(T& table) { table = T(); });
    isInited = false;
}

}  // namespace game
