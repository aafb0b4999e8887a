// Who the character is and how far they have come, as the save holds it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/GlobalConfig.h"
#include "core/SerVector3.h"

namespace game {

enum class CareerType { 战士, 方士, 法师 };

struct PlayerData {
    // The same character without the career, the account, the position and the idling.
    PlayerData Copy() const {
        return {.Name = Name,
                .Level = Level,
                .CurEXP = CurEXP,
                .Sex = Sex,
                .Money = Money,
                .GoldCoinCheck = GoldCoinCheck,
                .SaveIndex = SaveIndex};
    }

    bool operator==(const PlayerData&) const = default;

    std::string Name;
    CareerType Career = CareerType::战士;
    int Level = 0;   // 0 until the character is created
    int CurEXP = 0;  // within the level
    int Sex = 0;     // 1 man, 2 woman
    int Money = 0;   // gold coins
    std::string GoldCoinCheck;
    int SaveIndex = 0;
    std::string TapID = GlobalConfig::TAP_ID;     // the account that the save belongs to
    std::string version = GlobalConfig::VERSION;  // at creation
    bool IsOffLine = false;                       // the game was left idling
    bool IsHighType = false;                      // and that was paid for
    std::int64_t OffLineTime = 0;                 // since when, on the game clock
    std::vector<float> offLineData;               // damage of a hit, seconds a wave, the same with skills
    int OfflineMap = 0;                           // the spawn point
    SerVector3 playerPosition;

    static constexpr std::string_view TYPE_NAME = "PlayerData";
    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& visit) {
        visit("Name", self.Name);
        visit("Career", self.Career);
        visit("Level", self.Level);
        visit("CurEXP", self.CurEXP);
        visit("Sex", self.Sex);
        visit("Money", self.Money);
        visit("GoldCoinCheck", self.GoldCoinCheck);
        visit("SaveIndex", self.SaveIndex);
        visit("TapID", self.TapID);
        visit("version", self.version);
        visit("IsOffLine", self.IsOffLine);
        visit("IsHighType", self.IsHighType);
        visit("OffLineTime", self.OffLineTime);
        visit("offLineData", self.offLineData);
        visit("OfflineMap", self.OfflineMap);
        visit("playerPosition", self.playerPosition);
    }
};

}  // namespace game
