// Every item: currencies, medicine, goods and equipment alike.
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "config/Attribute.h"
#include "config/Table.h"

namespace game {

// A cell may hold other codes, too.
enum class ConditionCode { None = 0, Level = 1, Attribute = 3, Sex = 4 };

// What wearing an item or reading a book asks for: 1#level, 3#attribute#least or 4#sex.
struct Condition {
    ConditionCode code = ConditionCode::None;
    AttributeCode attribute = AttributeCode::None;  // only with ConditionCode::Attribute
    int value = 0;

    bool operator==(const Condition&) const = default;
};

void ParseCell(Cell cell, Condition& condition);
std::string CellText(const Condition& condition);

struct EquipConfig {
    int id = 0;
    std::string name;
    int type = 0;  // 1 currency, 2 medicine, 3-9 other goods, 10-18 equipment
    std::string kindName;
    std::string desc;
    std::vector<ItemAttribute> attr;
    std::vector<Condition> condition;
    int JiaGe = 0;              // what one piece sells for
    int useType = 0;            // 1001-1006 for medicine
    std::vector<int> useParam;  // at least as many as the use type takes
    int weight = 0;             // of one piece
    int stack = 1;
    int icon = 0;

    bool IsEquipment() const;
    std::optional<RowFault> Fault() const;
    std::string ToString() const { return RowText("EquipConfig", *this); }

    static constexpr auto FILE_NAME = "EquipTable.csv";
    static constexpr auto Columns() {
        return std::tuple{
            Column("id", &EquipConfig::id),
            Column("name", &EquipConfig::name),
            Column("type", &EquipConfig::type),
            Column("kindName", &EquipConfig::kindName),
            Column("desc", &EquipConfig::desc),
            Column("attr", &EquipConfig::attr),
            Column("condition", &EquipConfig::condition),
            Column("JiaGe", &EquipConfig::JiaGe),
            Column("useType", &EquipConfig::useType),
            Column("useParam", &EquipConfig::useParam, '#'),
            Column("weight", &EquipConfig::weight),
            Column("stack", &EquipConfig::stack),
            Column("icon", &EquipConfig::icon),
        };
    }
};

class EquipTable : public Table<EquipConfig> {
public:
    using Table::Table;

    const EquipConfig* GetEquipConfig(int key) const { return Find(key); }
    int GetEquipConfigItems(std::vector<const EquipConfig*>& list) const { return CopyTo(list); }
};

}  // namespace game
