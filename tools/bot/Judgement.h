// What a player weighs before acting, as small pure functions of what the screen shows: how much a piece
// of equipment is worth, whether the character may wear or read something, and which spawn point or boss
// is within reach. The bot's hands act on what these decide.
#pragma once

#include <map>
#include <optional>
#include <vector>

namespace game {
struct Condition;
struct ItemData;
}  // namespace game

namespace bot {

// A spawn point as its marker shows it: the strongest monster it sends, or its boss.
struct Point {
    int id = 0;
    int map = 0;
    int level = 0;  // of the strongest monster, or of the boss
    int boss = -1;  // the boss's monster id, -1 at a wave point
};

// One number for a piece of equipment, higher for better: the attributes weighted by what they do for a
// fighter who strikes with the weapon and reads a few spells.
int Worth(const game::ItemData& item);

// Whether the level and sex conditions allow it. Other conditions are the game's to judge.
bool MayUse(const std::vector<game::Condition>& conditions, int level, int sex);

// The levels above its own whose monsters the character takes on at first.
constexpr int REACH = 1;
// A point that went badly waits until the character has grown this many levels.
constexpr int SETBACK_LEVELS = 2;

// The strongest wave point of the map within reach: its level at most level + REACH, and not set back
// (`setBack` holds the level that each point waits for). The weakest point of the map when none is, and
// empty when the map has none.
std::optional<Point> ChooseWavePoint(const std::vector<Point>& points, int map, int level,
                                     const std::map<int, int>& setBack);

// Whether to challenge a boss now: its level at most the character's, and not set back.
bool BossWithinReach(const Point& boss, int level, const std::map<int, int>& setBack);

}  // namespace bot
