// The key that tells one piece of dropped equipment from every other in the bag, the warehouse and the save:
// the item id, the device's local time of day and a random number, as "10000_14:05_$123456". Monsters'
// drops and the loot of time away build it alike.
#pragma once

#include <string>

namespace game {

// Draws the number, from 100000 up to but not including 999999, from the game's generator.
std::string NewEquipmentKey(int itemId);

}  // namespace game
