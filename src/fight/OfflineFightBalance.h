// What the character earns while the game is left idling on a spawn point. When idling starts, the game
// estimates from the attribute totals and the point's monsters how hard the character hits and how many
// seconds a wave takes, and keeps these figures with the character; on the next start the drops of the
// waves that fitted into the time away are rolled here and handed to the bag through "ENEMYLOOT".
//
// A static calculator: it keeps nothing between calls but the flag of the older entry point Balance.
// Sums over waves, slots and weights are worked out wide, and a slot's count stops at the largest
// int, so that a long time away cannot wrap a total round to a negative one.
#pragma once

#include <cstdint>
#include <vector>

#include "fight/SkillManager.h"

namespace game {

struct UserAttri;

class OfflineFightBalance {
public:
    // [0] the damage of one hit, [1] the seconds one wave takes, [2] the same with the learnt skills'
    // speed-up, from the live attribute totals and skills. Empty, with a notice, when the spawn point
    // has no monster list.
    static std::vector<float> CalculateOfflineData(int mapID);

    // Rolls the drops of `waves` waves of the spawn point, leaves what the assistant filters out, stops once
    // the loot weighs `remainBurden` or more (the item that got there stays) and sends the loot as
    // "ENEMYLOOT". Goods of one id share a slot; every piece of equipment has its own. `rewardMultiply`
    // divides the chance denominators and multiplies the goods; it must not be 0.
    static void CalculateOfflineLoot(int mapID, int waves, int remainBurden, int rewardMultiply);

    // The whole waves that fit into the time away, none when the clock reads earlier than the start.
    static int CountWaves(std::int64_t secondsAway, float secondsPerWave);

    // The older estimate, which the game no longer calls.

    // Whole seconds a wave takes with the skills' speed-up, at least 2; 0 when the spawn point has no
    // monster list. Limits `attri.Luck` to 0..9 in the totals that it is given.
    static int CalculateKillOneWaveTime(UserAttri& attri, const SkillManager::SkillMap& skills, int mapID);
    // The waves of `offlineTime` seconds; 0 when the time is negative or no wave time is known.
    static int CalculateTotalKillWaveNum(UserAttri& attri, const SkillManager::SkillMap& skills, int mapID,
                                         int offlineTime);
    // Once a process: rolls the waves of `offlineTime`, or sends a notice when that is under ten minutes.
    static void Balance(UserAttri& attri, const SkillManager::SkillMap& skills, int mapID, int offlineTime,
                        int remainBurden, int rewardMultiply);

    static inline bool isAlreadyOfflineLoot = false;
};

}  // namespace game
