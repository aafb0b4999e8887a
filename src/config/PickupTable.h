// The items that the fight assistant can be told to leave on the ground.
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "config/Table.h"

namespace game {

struct PickupConfig {
    int itemId = 0;
    int kind = 0;  // the page: 1 goods, 2 weapons, 3 armour, 4 ornaments
    std::string kindName;
    std::string name;

    std::string ToString() const { return RowText("PickupConfig", *this); }

    static constexpr auto FILE_NAME = "PickupTable.csv";
    static constexpr auto Columns() {
        return std::tuple{
            Column("itemId", &PickupConfig::itemId),
            Column("kind", &PickupConfig::kind),
            Column("kindName", &PickupConfig::kindName),
            Column("name", &PickupConfig::name),
        };
    }
};

class PickupTable : public Table<PickupConfig> {
public:
    using Table::Table;

    const PickupConfig* GetPickupConfig(int key) const { return Find(key); }
    int GetPickupConfigItems(std::vector<const PickupConfig*>& list) const { return CopyTo(list); }
};

}  // namespace game
