// What a pet gains with each level: one row for each of the seven qualification grades, in three
// bands of levels. Both ends of a range can be drawn.
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "config/Table.h"

namespace game {

struct PetLevelConfig {
    // The division drops the remainder, so levels up to 10 give band 0, 11 to 21 band 1 and 22 to
    // 32 band 2. Grade 3 at level 25 has id 3 + 7 * 2 = 17.
    int id = 0;  // grade + 7 * (level / 11)
    int qualifications = 0;
    // Kept as text; the band that counts for a lookup is the one within id.
    std::string levelInterval;
    IntRange HP;
    // The max and min in these names tell which attribute grows, not the ends of one range: each
    // has an IntRange of its own to draw from.
    IntRange maxAttack;
    IntRange maxMagic;
    IntRange minAttack;
    IntRange minMagic;
    IntRange maxAdDefence;
    IntRange maxApDefence;
    IntRange minAdDefence;
    IntRange minApDefence;
    std::string attackSpeed;

    std::string ToString() const { return RowText("PetLevelConfig", *this); }

    // Spelled with a small l, unlike PetLevelConfig, which matters where file names are
    // case-sensitive.
    static constexpr auto FILE_NAME = "PetlevelTable.csv";
    static constexpr auto Columns() {
        return std::tuple{
            Column("id", &PetLevelConfig::id),
            Column("qualifications", &PetLevelConfig::qualifications),
            Column("levelInterval", &PetLevelConfig::levelInterval),
            Column("HP", &PetLevelConfig::HP),
            Column("maxAttack", &PetLevelConfig::maxAttack),
            Column("maxMagic", &PetLevelConfig::maxMagic),
            Column("minAttack", &PetLevelConfig::minAttack),
            Column("minMagic", &PetLevelConfig::minMagic),
            Column("maxAdDefence", &PetLevelConfig::maxAdDefence),
            Column("maxApDefence", &PetLevelConfig::maxApDefence),
            Column("minAdDefence", &PetLevelConfig::minAdDefence),
            Column("minApDefence", &PetLevelConfig::minApDefence),
            Column("attackSpeed", &PetLevelConfig::attackSpeed),
        };
    }
};

class PetlevelTable : public Table<PetLevelConfig> {
public:
    using Table::Table;

    // The key is the combined id, not a level or a grade.
    const PetLevelConfig* GetPetLevelConfig(int key) const { return Find(key); }
    int GetPetLevelConfigItems(std::vector<const PetLevelConfig*>& list) const { return CopyTo(list); }
};

}  // namespace game
