// The whole state of a game. The managers change the one live record in place, and a save writes all of it,
// by these names and in this order. Times are seconds on the game clock.
//
// Item records, skills, pets and boxes are shared, so that a view or a fighter may go on naming one that has
// left the record. A C++ copy of a record therefore shares them too.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "character/BagItemAttr.h"
#include "character/LuckyDogData.h"
#include "character/PetAttri.h"
#include "character/PlayerData.h"
#include "character/PlayerEquip.h"
#include "character/SkillAttri.h"
#include "character/TreasureAttri.h"

namespace game {

// The bag, or one page of the warehouse.
using ItemSlots = std::array<BagItemAttr, GlobalConfig::BAG_ITEM_COUNT>;

struct SaveData {
    PlayerData playerData;
    ItemSlots bagItemAttrs;
    std::map<int, ItemSlots> warehouses = {{0, {}}, {1, {}}, {2, {}}, {3, {}}};  // by page
    PlayerEquip playerEquip;
    std::vector<std::shared_ptr<SkillAttri>> skills;
    std::vector<std::shared_ptr<PetAttri>> pets;
    std::map<int, std::shared_ptr<TreasureAttri>> TreasuresDict;  // by the boss that holds it
    LuckyDogData luckyDogData;
    std::int64_t createTimeStamp = 0;
    std::map<int, std::int64_t> bossCountdown;                          // when each boss is back
    std::map<int, std::int64_t> petCountdown;                           // and each species
    std::map<int, std::vector<std::pair<int, SerVector3>>> randomPets;  // by map: species, place
    std::map<int, std::map<int, int>> normalPets;                       // by map and marker: species
    bool getStartChickenEquip = false;
    bool getStartEquip = false;
    int curMapId = 0;
    std::map<int, std::int64_t> lastUpdateTime;  // by map: when its wild pets were rolled
    std::vector<int> testInt;
    std::map<int, int> petBalls;
    bool TeachEndFlag = false;
    std::map<int, std::map<std::string, bool>> TeachDict;
    // Set once the blessing of a new character has run out, so that a clock moved back never brings it
    // back. A save from before this field reads as false, and its blessing is judged by the clock alone.
    bool blessEnded = false;

    static constexpr std::string_view TYPE_NAME = "SaveData";
    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& visit) {
        visit("playerData", self.playerData);
        visit("bagItemAttrs", self.bagItemAttrs);
        visit("warehouses", self.warehouses);
        visit("playerEquip", self.playerEquip);
        visit("skills", self.skills);
        visit("pets", self.pets);
        visit("TreasuresDict", self.TreasuresDict);
        visit("luckyDogData", self.luckyDogData);
        visit("createTimeStamp", self.createTimeStamp);
        visit("bossCountdown", self.bossCountdown);
        visit("petCountdown", self.petCountdown);
        visit("randomPets", self.randomPets);
        visit("normalPets", self.normalPets);
        visit("getStartChickenEquip", self.getStartChickenEquip);
        visit("getStartEquip", self.getStartEquip);
        visit("curMapId", self.curMapId);
        visit("lastUpdateTime", self.lastUpdateTime);
        visit("testInt", self.testInt);
        visit("petBalls", self.petBalls);
        visit("TeachEndFlag", self.TeachEndFlag);
        visit("TeachDict", self.TeachDict);
        visit("blessEnded", self.blessEnded);
    }
};

}  // namespace game
