// Holds the eleven tables. They are empty until Init, which runs before a save is read or play starts, and
// the game never changes them afterwards. A test of a rule assigns small tables of its own instead.
#pragma once

#include <filesystem>

#include "config/BosschallengeTable.h"
#include "config/BuffTable.h"
#include "config/EquipTable.h"
#include "config/MagicTable.h"
#include "config/MongenTable.h"
#include "config/MonsterTable.h"
#include "config/PetTable.h"
#include "config/PetlevelTable.h"
#include "config/PickupTable.h"
#include "config/PremiumTable.h"
#include "config/StoreTable.h"

namespace game {

class CsvDataMgr {
public:
    // Loads <assetFolder>/Tables/<Table>.csv. Once it has succeeded, later calls do nothing.
    // Throws a TableError, and leaves every table empty, when one is missing or malformed.
    static void Init(const std::filesystem::path& assetFolder);

    // Empties the tables and lets Init run again.
    static void Unload();

    static inline game::MonsterTable MonsterTable;
    static inline game::BosschallengeTable BosschallengeTable;
    static inline game::BuffTable BuffTable;
    static inline game::EquipTable EquipTable;
    static inline game::MagicTable MagicTable;
    static inline game::MongenTable MongenTable;
    static inline game::PickupTable PickupTable;
    static inline game::PremiumTable PremiumTable;
    static inline game::StoreTable StoreTable;
    static inline game::PetTable PetTable;
    static inline game::PetlevelTable PetLevelTable;

private:
    static inline bool isInited = false;
};

}  // namespace game
