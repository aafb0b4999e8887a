// Timed effects on a fighter. A buff replaces any other of the same name.
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "config/Table.h"

namespace game {

struct BuffConfig {
    int ID = 0;
    std::string name;
    std::string effect;  // the colour that tints the fighter's portrait; empty for none
    int Specialeffect = 0;
    int prompt1 = 0;
    int prompt2 = 0;
    std::string beizhu;  // a remark for authors

    std::string ToString() const { return RowText("BuffConfig", *this); }

    static constexpr auto FILE_NAME = "BuffTable.csv";
    static constexpr auto Columns() {
        return std::tuple{
            Column("ID", &BuffConfig::ID),           Column("name", &BuffConfig::name),
            Column("effect", &BuffConfig::effect),   Column("Specialeffect", &BuffConfig::Specialeffect),
            Column("prompt1", &BuffConfig::prompt1), Column("prompt2", &BuffConfig::prompt2),
            Column("beizhu", &BuffConfig::beizhu),
        };
    }
};

class BuffTable : public Table<BuffConfig> {
public:
    using Table::Table;

    const BuffConfig* GetBuffConfig(int key) const { return Find(key); }
    int GetBuffConfigItems(std::vector<const BuffConfig*>& list) const { return CopyTo(list); }
};

}  // namespace game
