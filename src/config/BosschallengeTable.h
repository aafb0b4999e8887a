// The bosses that can be fought at once for premium currency.
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "config/Table.h"

namespace game {

struct BosschallengeConfig {
    int id = 0;  // the boss's row in the monster table
    std::string name;
    int type = 0;  // the tab: 1 special, 2 rare
    std::string typeName;
    int sort = 0;
    int use = 0;  // the price

    std::string ToString() const { return RowText("BosschallengeConfig", *this); }

    static constexpr auto FILE_NAME = "BosschallengeTable.csv";
    static constexpr auto Columns() {
        return std::tuple{
            Column("id", &BosschallengeConfig::id),     Column("name", &BosschallengeConfig::name),
            Column("type", &BosschallengeConfig::type), Column("typename", &BosschallengeConfig::typeName),
            Column("sort", &BosschallengeConfig::sort), Column("use", &BosschallengeConfig::use),
        };
    }
};

class BosschallengeTable : public Table<BosschallengeConfig> {
public:
    using Table::Table;

    const BosschallengeConfig* GetBosschallengeConfig(int key) const { return Find(key); }
    int GetBosschallengeConfigItems(std::vector<const BosschallengeConfig*>& list) const {
        return CopyTo(list);
    }
};

}  // namespace game
