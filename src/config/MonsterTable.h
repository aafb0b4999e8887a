// Monsters and bosses: how they fight, where they live and what they drop.
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "config/Attribute.h"
#include "config/Table.h"

namespace game {

// itemId#count#rate. It falls one time in rate - 1, and always when rate is 2 or less.
struct Drop {
    int itemId = 0;
    int count = 0;
    int rate = 0;

    bool operator==(const Drop&) const = default;
};

void ParseCell(Cell cell, Drop& drop);
std::string CellText(const Drop& drop);

struct MonsterConfig {
    int IDX = 0;
    std::string Name;
    int type = 0;  // 0 ordinary, 1 boss
    int Lvl = 0;
    int Time = 0;    // minutes until a boss is back at its marker
    int damage = 0;  // 0 physical, 1 magic
    std::vector<Attribute> attribute;
    int countdown = 0;  // 0 leaves it off the boss countdown list
    int map = 0;
    std::vector<Drop> drop;
    int icon = 0;

    std::string ToString() const { return RowText("MonsterConfig", *this); }

    static constexpr auto FILE_NAME = "MonsterTable.csv";
    static constexpr auto Columns() {
        return std::tuple{
            Column("IDX", &MonsterConfig::IDX),
            Column("Name", &MonsterConfig::Name),
            Column("type", &MonsterConfig::type),
            Column("Lvl", &MonsterConfig::Lvl),
            Column("Time", &MonsterConfig::Time),
            Column("damage", &MonsterConfig::damage),
            Column("attribute", &MonsterConfig::attribute),
            Column("countdown", &MonsterConfig::countdown),
            Column("map", &MonsterConfig::map),
            Column("drop", &MonsterConfig::drop),
            Column("icon", &MonsterConfig::icon),
        };
    }
};

class MonsterTable : public Table<MonsterConfig> {
public:
    using Table::Table;

    const MonsterConfig* GetMonsterConfig(int key) const { return Find(key); }
    int GetMonsterConfigItems(std::vector<const MonsterConfig*>& list) const { return CopyTo(list); }
};

}  // namespace game
