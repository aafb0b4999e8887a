// The log's first line of a fight, written when it begins: it names what the fight is against, so that the
// log has something of the fight to say before the first kill.
#pragma once

#include <string>
#include <vector>

namespace game {

// "遭遇 A、B，战斗开始！" with each name once, in the order met; without a name only the start is told.
std::string FightOpeningLine(const std::vector<std::string>& foes);

}  // namespace game
