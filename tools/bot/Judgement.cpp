/*
 * Scores equipment and picks opponents from the values passed in, with no state kept between
 * calls. Worth folds an item's attributes into one number through the weights below. The wave
 * choice and the boss check share one set-back test, whose map goes from a point's id to the level
 * at which the point opens again.
 */
#include "bot/Judgement.h"

#include "character/ItemData.h"
#include "config/EquipTable.h"

namespace bot {

namespace {

// Weights of the attributes, by how much of a fight each point of them is worth.
constexpr double HP = 0.5;
constexpr double MP = 0.1;
constexpr double ATTACK = 3;
constexpr double MAGIC = 1;
constexpr double DEFENCE = 1.5;
constexpr double LUCK = 6;
constexpr double SPEED = 4;
constexpr double ACCURACY = 3;
constexpr double AGILITY = 3;

bool SetBack(const Point& point, int level, const std::map<int, int>& setBack) {
    const auto found = setBack.find(point.id);
    return found != setBack.end() && level < found->second;
}

}  // namespace

// Both ends of a range are added, not averaged, so attack 4 to 6 alone gives 3 * 10 = 30.
int Worth(const game::ItemData& item) {
    const double sum = HP * item.ItemHP + MP * item.ItemMP + ATTACK * (item.ItemMinATK + item.ItemMaxATK) +
                       MAGIC * (item.ItemMinMagic + item.ItemMaxMagic) +
                       DEFENCE * (item.ItemMinAdDefence + item.ItemMaxAdDefence + item.ItemMinApDefence +
                                  item.ItemMaxApDefence) +
                       LUCK * item.ItemLuck + SPEED * item.ItemAttackSpeed + ACCURACY * item.ItemAccurate +
                       AGILITY * item.ItemAgility;
    // The fraction is dropped, so items less than a whole point apart can tie.
    return static_cast<int>(sum);
}

// Every listed condition must hold, and an empty list allows anyone.
bool MayUse(const std::vector<game::Condition>& conditions, int level, int sex) {
    for (const game::Condition& condition : conditions) {
        if (condition.code == game::ConditionCode::Level && level < condition.value) return false;
        if (condition.code == game::ConditionCode::Sex && sex != condition.value) return false;
    }
    return true;
}

std::optional<Point> ChooseWavePoint(const std::vector<Point>& points, int map, int level,
                                     const std::map<int, int>& setBack) {
    std::optional<Point> best;
    std::optional<Point> weakest;
    for (const Point& point : points) {
        if (point.map != map || point.boss >= 0) continue;
        // Noted before the reach test, so that a fallback exists even when each point is too
        // strong or set back. Among equals the first stays.
        if (!weakest || point.level < weakest->level) weakest = point;
        // At level 10 a point of level 11 passes and one of 12 does not.
        if (point.level > level + REACH || SetBack(point, level, setBack)) continue;
        if (!best || point.level > best->level) best = point;
    }
    // Where everything went badly, the weakest point is still worth a try.
    return best ? best : weakest;
}

// Stricter than for waves: REACH gives no allowance here.
bool BossWithinReach(const Point& boss, int level, const std::map<int, int>& setBack) {
    return boss.level <= level && !SetBack(boss, level, setBack);
}

}  // namespace bot
