// The spawn points of both maps: each brings either waves of monsters or one boss.
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "config/Table.h"

namespace game {

// count#weight. The weights of a row are percentages.
struct WaveSize {
    int count = 0;
    int weight = 0;

    bool operator==(const WaveSize&) const = default;
};

void ParseCell(Cell cell, WaveSize& size);
std::string CellText(const WaveSize& size);

struct MongenConfig {
    int id = 0;                        // also the name of the point's marker
    std::vector<int> closeCombatList;  // monster ids, in the order they enter
    std::vector<WaveSize> closeCombatNumber;
    int bossId = -1;  // -1 at a wave point

    std::string ToString() const { return RowText("MongenConfig", *this); }

    static constexpr auto FILE_NAME = "MongenTable.csv";
    static constexpr auto Columns() {
        return std::tuple{
            Column("id", &MongenConfig::id),
            Column("closeCombatList", &MongenConfig::closeCombatList, '#'),
            Column("closeCombatNumber", &MongenConfig::closeCombatNumber),
            Column("bossId", &MongenConfig::bossId),
        };
    }
};

class MongenTable : public Table<MongenConfig> {
public:
    using Table::Table;

    const MongenConfig* GetMongenConfig(int key) const { return Find(key); }
    int GetMongenConfigItems(std::vector<const MongenConfig*>& list) const { return CopyTo(list); }
};

}  // namespace game
