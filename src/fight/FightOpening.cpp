/*
 * Builds the log line that opens a fight, searching the names kept so far, so that A, B, A gives
 * A、B and empty names vanish.
 */
#include "fight/FightOpening.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

namespace game {

std::string FightOpeningLine(const std::vector<std::string>& foes) {
    std::vector<std::string> names;
    for (const std::string& foe : foes) {
        if (!foe.empty() && std::find(names.begin(), names.end(), foe) == names.end()) names.push_back(foe);
    }
    if (names.empty()) return "战斗开始！";
    return fmt::format("遭遇 {}，战斗开始！", fmt::join(names, "、"));
}

}  // namespace game
