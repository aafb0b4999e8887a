/*
 * Turns an item's conditions from cell text into Condition values and back, and judges an item
 * row: whether it is equipment, and whether its numbers make sense.
 */
#include "config/EquipTable.h"

#include <fmt/format.h>

#include <map>

#include "config/GlobalConfig.h"

namespace game {

void ParseCell(Cell cell, Condition& condition) {
    const auto parts = cell.Split('#', 2, "code#value");
    condition.code = static_cast<ConditionCode>(parts[0].Int());
    if (condition.code == ConditionCode::Attribute) {
        ParseCell(parts[1], condition.attribute);
        // This form has a third part, so the cell is split anew: in 3#attribute#20 the value is
        // 20.
        condition.value = cell.Split('#', 3, "3#attribute#value")[2].Int();
    } else {
        condition.value = parts[1].Int();
    }
}

std::string CellText(const Condition& condition) {
    if (condition.code == ConditionCode::Attribute) {
        return fmt::format("3#{}#{}", CellText(condition.attribute), condition.value);
    }
    return fmt::format("{}#{}", static_cast<int>(condition.code), condition.value);
}

bool EquipConfig::IsEquipment() const {
    // Relies on the equipment types forming one unbroken run, with both ends included.
    return type >= GlobalConfig::WeaponType && type <= GlobalConfig::SpecialRingType;
}

std::optional<RowFault> EquipConfig::Fault() const {
    static const std::map<int, size_t> PARAMETERS_OF_USE{{1001, 1}, {1002, 1}, {1003, 2},
                                                         {1004, 3}, {1005, 3}, {1006, 4}};
    const auto use = PARAMETERS_OF_USE.find(useType);
    // Extra numbers pass, and so does a use type outside the map: 1004 fails with two numbers but
    // passes with five.
    if (use != PARAMETERS_OF_USE.end() && useParam.size() < use->second) {
        return RowFault{"useParam", fmt::format("use type {} takes {} numbers", useType, use->second)};
    }
    if (stack < 1) return RowFault{"stack", "a slot must hold at least one piece"};
    if (weight < 0) return RowFault{"weight", "it must not be negative"};
    return std::nullopt;
}

}  // namespace game
