// The character's level, experience and gold, and the base values that follow from the level.
// Gold and experience stop at the largest int.
#pragma once

#include <cstdint>
#include <memory>

#include "character/PlayerData.h"
#include "core/BaseSingleton.h"

namespace game {

struct SaveData;

class PlayerDataManager : public BaseSingleton<PlayerDataManager> {
public:
    void InitPlayerData();
    // Derives the base values, and then the totals. The bag and the equipment must be bound.
    void InitComputeData();

    int ComputeMaxEXP() const;
    int ComputeHP() const;
    int ComputeMP() const;
    int ComputeMinATK() const { return playerData->Level / 6 + 1; }
    int ComputeMaxATK() const { return playerData->Level / 5 + 1; }
    int ComputeMinMagic() const { return playerData->Level / 8 + 1; }
    int ComputeMaxMagic() const { return playerData->Level / 7 + 1; }
    int ComputeMaxAdDEF() const { return playerData->Level / 7; }
    int ComputeMinAdDEF() const { return 0; }
    int ComputeMaxApDEF() const { return playerData->Level / 7; }
    int ComputeMinApDEF() const { return 0; }
    int ComputeLuck() const { return 0; }
    float ComputeAtkSpeed() const { return 0; }
    int ComputeAccurate() const { return 5; }
    int ComputeAgility() const { return 15; }
    // Doubled while the ring of carrying is worn.
    int ComputeMaxWeight() const;
    // The carry limit: maxWeight, doubled for good once that ring has been worn.
    int GetCharactorMaxWeight() const;

    void AddMoney(std::int64_t money);
    // Changes nothing when the coins are too few.
    bool ReduceMoney(std::int64_t money);
    bool CheckMoney(std::int64_t money) const { return playerData->Money >= money; }
    // Applies the blessing. A full bar does not level up; the next point does.
    void AddEXP(int exp);
    void AddLevel(int i);

    // The live record is changed in place, so there is nothing to copy back.
    void SaveToMainData(SaveData&) {}

    std::shared_ptr<PlayerData> playerData;
    int maxEXP = 0;
    int maxHP = 0;
    int maxMP = 0;
    int minATK = 0;
    int maxATK = 0;
    int minMagic = 0;
    int maxMagic = 0;
    int maxAdDefence = 0;
    int minAdDefence = 0;
    int maxApDefence = 0;
    int minApDefence = 0;
    int luck = 0;
    float attackSpeed = 0;
    int accurate = 0;
    int agility = 0;
    int maxWeight = 0;
};

}  // namespace game
