// One treasure box, from its hiding until its reward is taken, as the save holds it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "character/BagItemAttr.h"

namespace game {

enum class BoxTreasureType { white, silver, gold };
enum class DigStatus { uncollected, collecting, collected };
enum class HoeType { silver, gold };

struct TreasureAttri {
    TreasureAttri() = default;
    explicit TreasureAttri(BoxTreasureType type)
        : treasureType(type),
          hoeType(type == BoxTreasureType::white ? HoeType::silver : HoeType::gold),
          digTime(type == BoxTreasureType::white    ? 10
                  : type == BoxTreasureType::silver ? 600
                                                    : 1200) {}

    BoxTreasureType treasureType = BoxTreasureType::white;
    DigStatus digStatus = DigStatus::uncollected;
    HoeType hoeType = HoeType::silver;
    int HoeCount = 1;
    std::int64_t startdigTimestamp = 0;  // on the game clock
    std::int64_t endDigTimestamp = 0;
    int digTime = 0;                            // seconds
    std::optional<BagItemAttr> boxBagItemAttr;  // the reward, if it is an item
    int boxItemCount = 0;                       // or else an amount of gold or experience
    bool showFlag = false;                      // the box stands on the map

    static constexpr std::string_view TYPE_NAME = "TreasureAttri";
    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& visit) {
        visit("treasureType", self.treasureType);
        visit("digStatus", self.digStatus);
        visit("hoeType", self.hoeType);
        visit("HoeCount", self.HoeCount);
        visit("startdigTimestamp", self.startdigTimestamp);
        visit("endDigTimestamp", self.endDigTimestamp);
        visit("digTime", self.digTime);
        visit("boxBagItemAttr", self.boxBagItemAttr);
        visit("boxItemCount", self.boxItemCount);
        visit("showFlag", self.showFlag);
    }
};

}  // namespace game
