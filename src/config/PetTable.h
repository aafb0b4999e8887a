// The pet species.
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "config/Attribute.h"
#include "config/Table.h"

namespace game {

struct PetConfig {
    int id = 0;
    std::string name;
    int quality = 0;                        // 1 to 5
    int catchCoefficient = 0;               // higher is easier to catch and slower to flee
    int time = 0;                           // minutes until the species can be fought again
    std::vector<Attribute> attribute;       // what a caught pet starts with
    std::vector<Attribute> fightAttribute;  // the wild fighter

    std::string ToString() const { return RowText("PetConfig", *this); }

    static constexpr auto FILE_NAME = "PetTable.csv";
    static constexpr auto Columns() {
        return std::tuple{
            Column("id", &PetConfig::id),
            Column("name", &PetConfig::name),
            Column("quality", &PetConfig::quality),
            Column("catchCoefficient", &PetConfig::catchCoefficient),
            Column("time", &PetConfig::time),
            Column("attribute", &PetConfig::attribute),
            Column("fightAttribute", &PetConfig::fightAttribute),
        };
    }
};

class PetTable : public Table<PetConfig> {
public:
    using Table::Table;

    const PetConfig* GetPetConfig(int key) const { return Find(key); }
    int GetPetConfigItems(std::vector<const PetConfig*>& list) const { return CopyTo(list); }
};

}  // namespace game
