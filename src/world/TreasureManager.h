// Treasure boxes, from the treasure map that hides one at a boss to the reward that is taken after digging.
// The records live in the save (SaveData::TreasuresDict, by the boss's monster id), so hidden and revealed
// boxes and running digs outlast a restart; the boxes on the map are rebuilt from them after every map
// load. Every step names the box by its boss, so a box stands at its own boss's marker, exists once, and
// its reward is handed out once, with its record removed.
//
// TreasureRewards.cpp draws the rewards.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <span>
#include <variant>

#include "character/BagItemAttr.h"
#include "core/EngineTypes.h"
#include "core/Singleton.h"

namespace game {

struct TreasureAttri;
class TreasureItem;
class TreasureUI;

class TreasureManager : public Singleton<TreasureManager> {
public:
    static constexpr int SILVER_HOE = 60;
    static constexpr int GOLD_HOE = 61;

    // Hides a box of that kind at a boss that has none yet, on map 0 or 1, and answers (true, its
    // monster id), or (false, 0) when there is no such boss. The bag uses a treasure map this way.
    void GenerateBoxMonsterDict(int boxTreasureType, const std::function<void(bool, int)>& callback);
    // After each map load: rebuilds the revealed boxes of that map.
    void InitTreasuresDict();
    void LoadTreasures();
    // A boss died in a boss fight: if it holds a hidden box, its marker gives way to the box. A boss whose
    // marker is on the other map shows its box once that map is loaded.
    void CheckMonsterBox(int bossId);

    // The dig button of the panel: spends a hoe and starts digging the box shown.
    void Collect();
    void Collecting(int bossId);
    // The reward is taken: the box goes, its boss's marker returns and the record is removed.
    void CollectingEnd(int bossId);

    void HideBoss(int bossId);
    // Shows the boss's marker again. Returns the boss, or 0 when its marker is not on this map.
    int ShowBoss(int bossId);
    void GenerateTreasureBox(int bossId);

    // An amount of gold or experience, or an item.
    using Gift = std::variant<int, BagItemAttr>;
    static Gift GetBoxGift(int kind);
    // One item of one of those types, with the bonuses of the premium row of its type and that weight.
    static BagItemAttr GetEquipByType(int attriPoolWeight, std::span<const int> types);
    // One item with an id from `mixId` to `maxId`. The ids to leave out are not used.
    static BagItemAttr GetgoodsByIdRange(int mixId, int maxId, std::span<const int> removeIds);

    // The record of the box at that boss, or null.
    static TreasureAttri* Find(int bossId);
    // The spawn marker whose row names that boss, on the map now shown, or null.
    static Object* MarkerOf(int bossId);

    Ref<TreasureUI> treasureUI;
    // The box touched last, and its boss: the panel acts on it.
    Ref<TreasureItem> curTreasureItem;
    int curTreasureBoss = 0;
    // The spawn marker engaged last. Kept for the collision handler; a box stands at its own boss's marker.
    Ref<Object> curMonster;
    // End of the last dig started, on the game clock.
    std::int64_t endTimestamp = 0;

private:
    // The boxes standing on the map now shown, and those on their way from the pool.
    std::map<int, Ref<TreasureItem>> boxes;
    std::set<int> arriving;
};

}  // namespace game
