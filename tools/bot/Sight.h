// What the bot reads of the game, as a player reads the screen: the character's level, bag and health bar,
// the markers of the map, what is worn, and the pop-up that tells of a defeat. Nothing here changes the game.
#pragma once

#include <vector>

#include "bot/Judgement.h"

namespace game {
struct EquipConfig;
class FightManager;
struct ItemData;
struct SaveData;
}  // namespace game

namespace bot::sight {

game::SaveData& Save();
game::FightManager& Fights();
bool Fighting();
// The share of health that the fight's bar shows, 1 outside fights.
float Health();
int CurrentMap();
// Every spawn point as its marker shows it. The tables are read at play start.
std::vector<Point> ReadPoints();
int SlotsLeft();
// Pieces of the item in the bag.
int CountOf(int id);
bool IsBook(int id);
// What the character wears in the slot that the item would go to, or null.
const game::ItemData* Worn(const game::EquipConfig& row);
// Whether the pop-up says that the character has just been defeated.
bool DiedJustNow();

}  // namespace bot::sight
