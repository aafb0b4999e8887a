// The fight assistant's settings, as the save holds them.
#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace game {

struct LuckyDogData {
    // Two rules, each the index of a threshold option and then that of a potion option.
    using DrinkRules = std::array<std::array<int, 2>, 2>;

    bool operator==(const LuckyDogData&) const = default;

    int testInt = 0;
    bool isAutoDrink = false;
    DrinkRules HPSaveList = {};
    DrinkRules MPSaveList = {};
    int luckyNecklaceFilter = 0;     // necklaces with less luck are left lying
    std::vector<int> onlineFilter;   // ids of the items that fights do not pick up
    std::vector<int> offlineFilter;  // the same for idling

    static constexpr std::string_view TYPE_NAME = "LuckyDogData";
    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& visit) {
        visit("testInt", self.testInt);
        visit("isAutoDrink", self.isAutoDrink);
        visit("HPSaveList", self.HPSaveList);
        visit("MPSaveList", self.MPSaveList);
        visit("luckyNecklaceFilter", self.luckyNecklaceFilter);
        visit("onlineFilter", self.onlineFilter);
        visit("offlineFilter", self.offlineFilter);
    }
};

}  // namespace game
