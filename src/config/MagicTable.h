// The character's skills, with their numbers at each skill level.
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "config/Attribute.h"
#include "config/PerLevel.h"
#include "config/Table.h"

namespace game {

// code#v1|v2|...
struct PassiveBonus {
    AttributeCode code = AttributeCode::None;
    PerLevel<int> bonus;
};

// x|y, from the middle of the fighter that the effect plays on.
struct EffectOffset {
    float x = 0;
    float y = 0;
};

// 0|id|duration|chance; the first entry is not read.
struct BuffSetting {
    int id = 0;
    float duration = 0;  // seconds
    int chance = 0;      // percent
};

void ParseCell(Cell cell, PassiveBonus& passive);
void ParseCell(Cell cell, EffectOffset& offset);
void ParseCell(Cell cell, BuffSetting& buff);
std::string CellText(const PassiveBonus& passive);
std::string CellText(const EffectOffset& offset);
std::string CellText(const BuffSetting& buff);

struct MagicConfig {
    int magicID = 0;  // also the item id of the skill's book
    std::string magicName;
    std::string desc;
    int priority = 0;          // the highest is tried first; 0 is never chosen
    int isonoff = 0;           // 1 for an active skill, which can be switched off
    PerLevel<int> activeRate;  // percent; empty means always
    std::string pasiveAddition;
    std::optional<PassiveBonus> pasiveAdditionValue;
    PerLevel<float> ratio1;
    PerLevel<int> rate1;
    PerLevel<float> ratio2;
    PerLevel<int> rate2;
    PerLevel<float> ratio3;
    PerLevel<int> rate3;
    int skilltype = 0;
    int range = 0;
    std::string icon;
    int effect = 0;  // 0 plays no animation
    EffectOffset offset;
    std::optional<BuffSetting> buff;
    std::string buffratio;
    PerLevel<float> buffrate;
    int skillCD = 0;             // seconds
    PerLevel<int> mana;          // empty means free
    int acttime = 0;             // 1 or more: not chosen again while it lasts
    PerLevel<int> train;         // what it takes to reach each level from the one before
    PerLevel<float> efficiency;  // speeds up offline waves

    int MaxLevel() const { return train.Levels(); }
    std::string ToString() const { return RowText("MagicConfig", *this); }

    static constexpr auto FILE_NAME = "MagicTable.csv";
    static constexpr auto Columns() {
        return std::tuple{
            Column("magicID", &MagicConfig::magicID),
            Column("magicName", &MagicConfig::magicName),
            Column("desc", &MagicConfig::desc),
            Column("priority", &MagicConfig::priority),
            Column("isonoff", &MagicConfig::isonoff),
            Column("activeRate", &MagicConfig::activeRate),
            Column("pasiveAddition", &MagicConfig::pasiveAddition),
            Column("pasiveAdditionValue", &MagicConfig::pasiveAdditionValue),
            Column("ratio1", &MagicConfig::ratio1),
            Column("rate1", &MagicConfig::rate1),
            Column("ratio2", &MagicConfig::ratio2),
            Column("rate2", &MagicConfig::rate2),
            Column("ratio3", &MagicConfig::ratio3),
            Column("rate3", &MagicConfig::rate3),
            Column("skilltype", &MagicConfig::skilltype),
            Column("range", &MagicConfig::range),
            Column("icon", &MagicConfig::icon),
            Column("effect", &MagicConfig::effect),
            Column("offset", &MagicConfig::offset),
            Column("buff", &MagicConfig::buff),
            Column("buffratio", &MagicConfig::buffratio),
            Column("buffrate", &MagicConfig::buffrate),
            Column("skillCD", &MagicConfig::skillCD),
            Column("mana", &MagicConfig::mana),
            Column("acttime", &MagicConfig::acttime),
            Column("train", &MagicConfig::train),
            Column("efficiency", &MagicConfig::efficiency),
        };
    }
};

class MagicTable : public Table<MagicConfig> {
public:
    using Table::Table;

    const MagicConfig* GetMagicConfig(int key) const { return Find(key); }
    int GetMagicConfigItems(std::vector<const MagicConfig*>& list) const { return CopyTo(list); }
};

}  // namespace game
