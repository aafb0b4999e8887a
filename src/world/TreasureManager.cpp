/*
 * Runs the life of a treasure box: a record is stored under a boss, revealed after the fight, dug
 * with a hoe, and removed once the reward is taken. The saved record decides the state: showFlag
 * tells revealed boxes from hidden ones, and digStatus keeps a dig from starting twice. `boxes`
 * and `arriving` describe just the objects on the map; they are needed because the pool delivers
 * through a callback, by which time map and record may have changed.
 */
#include "world/TreasureManager.h"

#include <spdlog/spdlog.h>

#include <charconv>
#include <vector>

#include "character/BagItemManager.h"
#include "character/SaveDataManager.h"
#include "character/TreasureAttri.h"
#include "config/CsvDataMgr.h"
#include "config/GlobalConfig.h"
#include "core/PoolManager.h"
#include "core/TimeManager.h"
#include "engine/base/Random.h"
#include "engine/scene/Object.h"
#include "screens/MessageManager.h"
#include "world/TreasureItem.h"
#include "world/TreasureUI.h"

namespace game {

namespace {

constexpr int BOSS = 1;
// Maps that a box may be hidden on.
constexpr int MAP_COUNT = 2;
constexpr auto BOX_PARENT = "CheastCollection";
constexpr auto MARKER_PARENT = "MonsterPosCollection";

// Returns the saved dictionary itself, so inserting or erasing here changes the save data
// directly.
std::map<int, std::shared_ptr<TreasureAttri>>& Boxes() {
    return SaveDataManager::Instance().saveData->TreasuresDict;
}

// The levels of the bosses that may hold a box of each kind; a level-20 boss serves silver and gold.
bool LevelFits(BoxTreasureType kind, int level) {
    switch (kind) {
        case BoxTreasureType::white: return level <= 10;
        case BoxTreasureType::silver: return level >= 11 && level <= 20;
        case BoxTreasureType::gold: return level >= 20;
    }
    return false;
}

// The boss of the spawn row that a marker is named after, or 0.
int BossOfMarker(const Object& marker) {
    int id = 0;
    const auto [end, error] =
        std::from_chars(marker.name.data(), marker.name.data() + marker.name.size(), id);
    // The whole name must be a number: "12" is looked up as row 12, while "12b" gives 0, as do an
    // unknown row and a row without a boss.
    if (error != std::errc() || end != marker.name.data() + marker.name.size()) return 0;
    const MongenConfig* row = CsvDataMgr::MongenTable.GetMongenConfig(id);
    return row && row->bossId > 0 ? row->bossId : 0;
}

}  // namespace

TreasureAttri* TreasureManager::Find(int bossId) {
    const auto found = Boxes().find(bossId);
    return found != Boxes().end() ? found->second.get() : nullptr;
}

// The first spawn row naming the boss decides, and its id is the marker's name: row 7 belongs to
// the child "7".
Object* TreasureManager::MarkerOf(int bossId) {
    const MongenConfig* spawn = nullptr;
    for (const MongenConfig& row : CsvDataMgr::MongenTable.Rows()) {
        if (row.bossId == bossId) {
            spawn = &row;
            break;
        }
    }
    Object* markers = Object::Find(MARKER_PARENT);
    if (!spawn || !markers) return nullptr;
    // Children by index include the hidden markers of bosses that turned into boxes.
    return markers->Child(std::to_string(spawn->id));
}

// ---- Hiding and revealing ----

void TreasureManager::GenerateBoxMonsterDict(int boxTreasureType,
                                             const std::function<void(bool, int)>& callback) {
    const auto kind = static_cast<BoxTreasureType>(boxTreasureType);
    std::vector<int> candidates;
    for (const MonsterConfig& row : CsvDataMgr::MonsterTable.Rows()) {
        // Leaving out bosses that already have a record keeps the insertion below from replacing a
        // box, perhaps one being dug.
        if (row.type == BOSS && LevelFits(kind, row.Lvl) && !Boxes().contains(row.IDX) && row.map < MAP_COUNT)
            candidates.push_back(row.IDX);
    }
    // Answered before the draw, which needs at least one candidate to index.
    if (candidates.empty()) return callback(false, 0);
    // The upper end is excluded, so three candidates give an index from 0 to 2.
    const int boss = candidates[engine::Random::Range(0, static_cast<int>(candidates.size()))];
    Boxes()[boss] = std::make_shared<TreasureAttri>(kind);
    callback(true, boss);
}

void TreasureManager::InitTreasuresDict() {
    LoadTreasures();
}

void TreasureManager::LoadTreasures() {
    Object* markers = Object::Find(MARKER_PARENT);
    if (Boxes().empty() || !markers) return;
    for (Object* marker : markers->Children()) {
        const int boss = BossOfMarker(*marker);
        const TreasureAttri* box = boss ? Find(boss) : nullptr;
        // A box still hidden leaves its marker standing, as its boss has yet to be beaten.
        if (!box || !box->showFlag) continue;
        marker->SetActive(false);
        GenerateTreasureBox(boss);
    }
}

void TreasureManager::CheckMonsterBox(int bossId) {
    TreasureAttri* box = Find(bossId);
    if (!box) return;
    // Set before anything else: HideBoss refuses to hide a marker without it, and LoadTreasures
    // reads it later if the marker is on a map not shown now.
    box->showFlag = true;
    if (!MarkerOf(bossId)) return;
    HideBoss(bossId);
    GenerateTreasureBox(bossId);
}

void TreasureManager::HideBoss(int bossId) {
    const TreasureAttri* box = Find(bossId);
    Object* marker = MarkerOf(bossId);
    if (box && box->showFlag && marker) marker->SetActive(false);
}

int TreasureManager::ShowBoss(int bossId) {
    Object* marker = MarkerOf(bossId);
    if (!marker) return 0;
    marker->SetActive(true);
    return bossId;
}

void TreasureManager::GenerateTreasureBox(int bossId) {
    TreasureAttri* box = Find(bossId);
    if (!box) return;
    box->showFlag = true;
    // Once: a box already standing on this map, or on its way, is the one.
    if (const auto standing = boxes.find(bossId); standing != boxes.end() && standing->second) return;
    // The insertion fails while a request for this boss is still waiting, so calling twice before
    // the pool answers brings one box.
    if (!arriving.insert(bossId).second) return;
    PoolManager::GetObj(*this, GlobalConfig::PrefabBoxTreasure, [this, bossId](Object* made) {
        // Done ahead of the early returns; otherwise one failed or rejected delivery would bar
        // this boss's box from then on.
        arriving.erase(bossId);
        if (!made) return;
        // The map may have changed on the way, or the reward been taken.
        const TreasureAttri* record = Find(bossId);
        Object* marker = MarkerOf(bossId);
        Object* parent = Object::Find(BOX_PARENT);
        // Looked up again inside the callback. An entry whose reference has become null does not
        // count as a standing box and is overwritten below.
        const auto standing = boxes.find(bossId);
        if (!record || !record->showFlag || !marker || !parent ||
            (standing != boxes.end() && standing->second)) {
            // The object is already taken from the pool, so a delivery that no longer fits has to
            // be handed back.
            PoolManager::PushObj(GlobalConfig::PrefabBoxTreasure, *made);
            return;
        }
        made->SetParent(parent);
        made->transform.SetPosition(marker->transform.Position());
        auto& item = made->Require<TreasureItem>();
        item.Init(bossId, *record);
        boxes[bossId] = &item;
        // Comes last, after parent, place, boss and picture are set, so that activation does not
        // expose a half-prepared box.
        made->SetActive(true);
    });
}

// ---- Digging ----

void TreasureManager::Collect() {
    TreasureAttri* box = Find(curTreasureBoss);
    // A second press, or a box taken meanwhile, spends no hoe.
    if (!box || box->digStatus != DigStatus::uncollected) return;
    const bool white = box->treasureType == BoxTreasureType::white;
    // White boxes cost a silver hoe, silver and gold ones a gold hoe. When none can be spent, the
    // record stays untouched and the player can try again.
    if (!BagItemManager::Instance().ConsumeBagItemByID(white ? SILVER_HOE : GOLD_HOE, 1)) {
        return MessageManager::DialogMessage(white ? "银色鹤嘴锄不足" : "金色鹤嘴锄不足");
    }
    Collecting(curTreasureBoss);
}

void TreasureManager::Collecting(int bossId) {
    TreasureAttri* box = Find(bossId);
    // Tested here as well as in Collect, because this method is public: a repeated call would
    // restart the time and draw another reward.
    if (!box || box->digStatus != DigStatus::uncollected) return;
    box->digStatus = DigStatus::collecting;
    // A fresh reading of the network's time, as when any dig starts; the clock itself is not moved.
    TimeTools::GetCurTime();
    box->startdigTimestamp = TimeManager::Instance().GetCurrentTimestamp();
    box->endDigTimestamp = box->startdigTimestamp + box->digTime;
    endTimestamp = box->endDigTimestamp;
    // The reward is drawn now, and shown once the digging is done.
    Gift gift = GetBoxGift(static_cast<int>(box->treasureType));
    // The gift is either an amount or an item, and just the matching field of the record is
    // written.
    if (const int* amount = std::get_if<int>(&gift)) {
        box->boxItemCount = *amount;
    } else {
        box->boxBagItemAttr = std::move(std::get<BagItemAttr>(gift));
    }
    if (treasureUI) treasureUI->Init(bossId);
}

void TreasureManager::CollectingEnd(int bossId) {
    TreasureAttri* box = Find(bossId);
    if (!box) return;
    box->showFlag = false;
    ShowBoss(bossId);
    // The record may be destroyed here, so the flag is cleared beforehand and `box` is not used
    // afterwards.
    Boxes().erase(bossId);
    if (const auto standing = boxes.find(bossId); standing != boxes.end()) {
        // The reference may be null although the entry exists; the entry goes in either case.
        if (standing->second) standing->second->RemoveTreasure();
        boxes.erase(standing);
    }
    // The avatar may have touched another box meanwhile, and that selection must stay.
    if (curTreasureBoss == bossId) {
        curTreasureItem = nullptr;
        curTreasureBoss = 0;
    }
    if (treasureUI) treasureUI->ClosePanel();
}

}  // namespace game
