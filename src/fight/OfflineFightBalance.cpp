#include "fight/OfflineFightBalance.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <utility>

#include "character/BagItemAttr.h"
#include "character/LootpropGenerate.h"
#include "character/UserAttri.h"
#include "character/UserAttriManager.h"
#include "config/CsvDataMgr.h"
#include "config/GlobalConfig.h"
#include "core/GlobalEvent.h"
#include "engine/base/Numbers.h"
#include "engine/base/Random.h"
#include "fight/EquipmentKey.h"
#include "fight/LuckyDogManager.h"

namespace game {

namespace {

using engine::Random;

// The estimate takes a wave to be six average monsters.
constexpr int WAVE_MONSTERS = 6;
// Of the two defences that each monster lists, half of their average is taken off a hit.
constexpr int DEFENCE_DIVISOR = 2 * WAVE_MONSTERS;
constexpr float SPREAD_SHARE = 0.5f;
constexpr float MAGIC_WEIGHT = 1.4f;
constexpr float BASE_SHARE = 0.5f;
constexpr float MAX_HIT = GlobalConfig::MAXDAMAGENUM;
// Luck 9, 10 and 11 weigh the spread by 11 less the luck, that is 2, 1 and 0; any other luck by 1.
constexpr int LUCK_FACTOR_FROM = 9;
constexpr int LUCK_FACTOR_TO = 11;
constexpr int LUCK_FACTOR_BASE = 11;
// Seconds between two hits: 1.5 less 0.05 a point of attack speed, and 0.5 above 20 points.
constexpr float FASTEST_PACE = 0.5f;
constexpr float SLOWEST_PACE = 1.5f;
constexpr float PACE_PER_SPEED = 0.05f;
constexpr float FASTEST_SPEED = 20;
constexpr float PACE_DIVISOR = 1.15f;
constexpr float WAVE_OVERHEAD = 1;  // seconds for the next wave to come in
constexpr float SHORTEST_WAVE = 2;
constexpr float BASE_SPEED_UP = 0.6f;
// The older estimate lets luck count only up to this.
constexpr int OLD_LUCK_LIMIT = 9;
constexpr int SHORTEST_BALANCE = 600;  // seconds away below which the older estimate gives nothing

constexpr auto NO_MONSTERS = "没有找到对应的地图怪物数据！";

void Notice(std::string text) {
    GlobalEvent::DispatchEvent(EventDefine::NOTICEINFO, {std::move(text)});
}

// The spawn point's monsters, one id for each monster of a wave. Null, with a notice, when there are none.
const std::vector<int>* WaveOf(int mapID) {
    const MongenConfig* row = CsvDataMgr::MongenTable.GetMongenConfig(mapID);
    if (row && !row->closeCombatList.empty()) return &row->closeCombatList;
    Notice(NO_MONSTERS + std::to_string(mapID));
    return nullptr;
}

std::int64_t ClampToInt(std::int64_t value) {
    return std::clamp<std::int64_t>(value, INT_MIN, INT_MAX);
}

struct WaveSums {
    std::int64_t hp = 0;
    std::int64_t defence = 0;  // physical and magic together
    std::int64_t agility = 0;
};

WaveSums SumWave(const std::vector<int>& monsters) {
    WaveSums sums;
    for (const int id : monsters) {
        for (const Attribute& attribute : CsvDataMgr::MonsterTable.Require(id).attribute) {
            switch (attribute.code) {
                case AttributeCode::HP: sums.hp += attribute.value; break;
                case AttributeCode::MaxAdDefence:
                case AttributeCode::MaxApDefence: sums.defence += attribute.value; break;
                case AttributeCode::Agility: sums.agility += attribute.value; break;
                default: break;
            }
        }
    }
    return sums;
}

// How many swings a hit takes, when the monsters dodge more than the character aims.
std::int64_t HitFactor(std::int64_t agility, int accurate) {
    const std::int64_t needed = agility / WAVE_MONSTERS;
    if (accurate >= needed) return 1;
    return (accurate == 0 ? 0 : (needed - accurate) / accurate) + 1;
}

int LuckFactor(int luck) {
    return luck >= LUCK_FACTOR_FROM && luck <= LUCK_FACTOR_TO ? LUCK_FACTOR_BASE - luck : 1;
}

float HitDamage(const UserAttri& attri, std::int64_t defence) {
    const std::int64_t spread =
        attri.MaxATK > attri.MinATK ? std::int64_t{attri.MaxATK} - attri.MinATK : std::int64_t{attri.MinATK};
    const float damage =
        static_cast<float>(spread) * SPREAD_SHARE * static_cast<float>(LuckFactor(attri.Luck)) +
        (static_cast<float>(attri.MinMagic) * MAGIC_WEIGHT + static_cast<float>(attri.MinATK)) * BASE_SHARE -
        static_cast<float>(defence / DEFENCE_DIVISOR);  // NOLINT(bugprone-integer-division): whole points
    if (damage < 1) return 1;
    return std::min(damage, MAX_HIT);
}

float Pace(float attackSpeed) {
    return attackSpeed > FASTEST_SPEED ? FASTEST_PACE : SLOWEST_PACE - PACE_PER_SPEED * attackSpeed;
}

float WaveSeconds(std::int64_t hitFactor, std::int64_t hp, float damage, float pace) {
    // Each monster's share of the wave's life, in whole points.
    // NOLINTNEXTLINE(bugprone-integer-division)
    const float hits = std::max(1.0f, static_cast<float>(hp / WAVE_MONSTERS) / damage);
    return std::max(
        SHORTEST_WAVE,
        static_cast<float>(hitFactor) * hits * (pace / PACE_DIVISOR) * WAVE_MONSTERS + WAVE_OVERHEAD);
}

// The skills' speed-ups at their levels, summed. A skill without a row, or without speed-ups, adds nothing.
template <class Skills>
float SpeedUps(const Skills& skills) {
    float sum = 0;
    for (const std::shared_ptr<SkillAttri>& skill : skills) {
        if (!skill || skill->curLevel <= 0) continue;
        const MagicConfig* row = CsvDataMgr::MagicTable.GetMagicConfig(skill->skillID);
        if (row && !row->efficiency.IsEmpty()) sum += row->efficiency.At(skill->curLevel);
    }
    return sum;
}

std::vector<float> Estimate(const std::vector<int>& monsters, const UserAttri& attri, float speedUps) {
    const WaveSums sums = SumWave(monsters);
    const float damage = HitDamage(attri, sums.defence);
    const float seconds =
        WaveSeconds(HitFactor(sums.agility, attri.Accurate), sums.hp, damage, Pace(attri.AttackSpeed));
    const float speedUp = BASE_SPEED_UP + speedUps;
    return {damage, seconds, std::max(SHORTEST_WAVE, seconds / speedUp)};
}

// One drop entry of a wave's monster that the assistant lets through, with what rolling it needs.
struct PlannedDrop {
    int itemId = 0;
    int count = 0;
    int chance = 1;  // drops when a draw from [1, chance) is 1
    int type = 0;
    int weight = 0;
    int monsterLevel = 0;
    int goods = -1;  // for goods, the number of the id among the wave's goods
};

// The wave's drop entries in the order they are rolled. The filter cannot change during a roll, so it is
// applied once here rather than at each of the waves.
std::vector<PlannedDrop> PlanWave(const std::vector<int>& monsters, int rewardMultiply, int& goodsKinds) {
    const std::vector<int>& filter = LuckyDogManager::Instance().GetOfflineFilter();
    std::vector<PlannedDrop> plan;
    std::vector<int> goodsIds;
    for (const int monsterId : monsters) {
        const MonsterConfig& monster = CsvDataMgr::MonsterTable.Require(monsterId);
        for (const Drop& drop : monster.drop) {
            if (std::ranges::find(filter, drop.itemId) != filter.end()) continue;
            const EquipConfig& item = CsvDataMgr::EquipTable.Require(drop.itemId);
            PlannedDrop& planned =
                plan.emplace_back(PlannedDrop{.itemId = drop.itemId,
                                              .count = drop.count,
                                              .chance = std::max(1, drop.rate / rewardMultiply),
                                              .type = item.type,
                                              .weight = item.weight,
                                              .monsterLevel = monster.Lvl});
            if (item.type >= GlobalConfig::WeaponType) continue;
            const auto known = std::ranges::find(goodsIds, drop.itemId);
            planned.goods = static_cast<int>(known - goodsIds.begin());
            if (known == goodsIds.end()) goodsIds.push_back(drop.itemId);
        }
    }
    goodsKinds = static_cast<int>(goodsIds.size());
    return plan;
}

// A new piece, or null when the necklace limit leaves it lying.
std::optional<BagItemAttr> EquipmentSlot(const PlannedDrop& drop) {
    ItemData item = LootpropGenerate::Generate(drop.itemId, drop.monsterLevel, drop.type, {});
    item.ItemId = drop.itemId;
    if (drop.type == GlobalConfig::LaceType &&
        item.ItemLuck < LuckyDogManager::Instance().GetLuckyNecklaceFilter()) {
        return std::nullopt;
    }
    return BagItemAttr(item, drop.count, NewEquipmentKey(drop.itemId));
}

}  // namespace

std::vector<float> OfflineFightBalance::CalculateOfflineData(int mapID) {
    const std::vector<int>* monsters = WaveOf(mapID);
    if (!monsters) return {};
    const auto& skills = SkillManager::Instance().skills;
    const float speedUps = skills ? SpeedUps(*skills) : 0.0f;
    return Estimate(*monsters, UserAttriManager::Instance().userAttri, speedUps);
}

void OfflineFightBalance::CalculateOfflineLoot(int mapID, int waves, int remainBurden, int rewardMultiply) {
    const std::vector<int>* monsters = WaveOf(mapID);
    if (!monsters) return;
    if (rewardMultiply == 0) throw std::invalid_argument("offline loot with a reward multiplier of 0");

    int goodsKinds = 0;
    const std::vector<PlannedDrop> plan = PlanWave(*monsters, rewardMultiply, goodsKinds);
    std::vector<BagItemAttr> loot;
    std::vector<std::int64_t> counts;  // of each slot of the loot, within the int range
    std::vector<int> goodsSlots(goodsKinds, -1);
    double taken = 0;  // weight; exact up to the free weight, which is an int
    bool full = false;
    for (int wave = 0; wave < waves && !full; ++wave) {
        for (const PlannedDrop& drop : plan) {
            if (Random::Range(1, drop.chance) != 1) continue;
            std::int64_t pieces = drop.count;
            if (drop.type >= GlobalConfig::WeaponType) {
                std::optional<BagItemAttr> slot = EquipmentSlot(drop);
                if (!slot) continue;
                loot.push_back(std::move(*slot));
                counts.push_back(pieces);
            } else {
                pieces *= rewardMultiply;
                int& slot = goodsSlots[drop.goods];
                if (slot < 0) {
                    slot = static_cast<int>(loot.size());
                    loot.emplace_back(ItemData(drop.itemId), 0, std::to_string(drop.itemId));
                    counts.push_back(0);
                }
                counts[slot] = ClampToInt(counts[slot] + pieces);
            }
            taken += static_cast<double>(pieces) * drop.weight;
            if (taken >= remainBurden) {
                spdlog::info("击杀到第{}波次背包负重已满", wave);
                full = true;
                break;
            }
        }
    }
    if (loot.empty()) return;

    spdlog::info("事件OFFLINELOOT，离线挂机物品数量{}", loot.size());
    EventArgs args;
    args.reserve(loot.size());
    for (std::size_t index = 0; index < loot.size(); ++index) {
        loot[index].ItemCount = static_cast<int>(counts[index]);
        args.emplace_back(std::move(loot[index]));
    }
    GlobalEvent::DispatchEvent(EventDefine::ENEMYLOOT, args);
}

int OfflineFightBalance::CountWaves(std::int64_t secondsAway, float secondsPerWave) {
    if (secondsAway < 0) return 0;
    return std::max(0, engine::TruncateToInt(static_cast<float>(secondsAway) / secondsPerWave));
}

int OfflineFightBalance::CalculateKillOneWaveTime(UserAttri& attri, const SkillManager::SkillMap& skills,
                                                  int mapID) {
    attri.Luck = std::clamp(attri.Luck, 0, OLD_LUCK_LIMIT);
    const std::vector<int>* monsters = WaveOf(mapID);
    if (!monsters) return 0;
    const std::vector<float> estimate = Estimate(*monsters, attri, SpeedUps(skills | std::views::values));
    return std::max(static_cast<int>(SHORTEST_WAVE), engine::RoundToInt(estimate[2]));
}

int OfflineFightBalance::CalculateTotalKillWaveNum(UserAttri& attri, const SkillManager::SkillMap& skills,
                                                   int mapID, int offlineTime) {
    const int waveSeconds = CalculateKillOneWaveTime(attri, skills, mapID);
    if (waveSeconds == 0 || offlineTime < 0) return 0;
    return offlineTime / waveSeconds;
}

void OfflineFightBalance::Balance(UserAttri& attri, const SkillManager::SkillMap& skills, int mapID,
                                  int offlineTime, int remainBurden, int rewardMultiply) {
    if (std::exchange(isAlreadyOfflineLoot, true)) return;
    if (offlineTime < SHORTEST_BALANCE) return Notice("小于10分钟不计算收益！");
    CalculateOfflineLoot(mapID, CalculateTotalKillWaveNum(attri, skills, mapID, offlineTime), remainBurden,
                         rewardMultiply);
}

}  // namespace game
