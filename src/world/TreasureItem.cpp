/*
 * Ties a pooled box on the map to its treasure record through the boss id, and works out the times
 * of the dig. Contact with the avatar makes this box the manager's current one, finishes a dig
 * whose time is over and opens the panel. As the object is reused, Init has to set boss, picture
 * and scale each time it is handed out.
 */
#include "world/TreasureItem.h"

#include "character/TreasureAttri.h"
#include "config/GlobalConfig.h"
#include "core/PoolManager.h"
#include "core/ResourceManager.h"
#include "core/TimeManager.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "world/TreasureManager.h"
#include "world/TreasureUI.h"

namespace game {

namespace {
constexpr float BOX_SCALE = 0.5f;
}

void TreasureItem::Declare(Fields& fields) {
    fields("BoxIcon", BoxIcon);
}

void TreasureItem::Init(int boss, const TreasureAttri& record) {
    bossId = boss;
    ResourceManager::Instance().LoadInto(
        *BoxIcon, GlobalConfig::TreasureBox + std::to_string(static_cast<int>(record.treasureType)));
    GetObject().transform.localScale = Vec3(BOX_SCALE, BOX_SCALE, 1);
}

TreasureAttri* TreasureItem::Record() const {
    return TreasureManager::Find(bossId);
}

void TreasureItem::OnContactBegin(Object& other) {
    TreasureAttri* record = Record();
    if (other.tag != "Player" || !record) return;
    auto& manager = TreasureManager::Instance();
    manager.curTreasureItem = this;
    manager.curTreasureBoss = bossId;
    // A dig that ended while the game was closed, or the panel was not looking, is done now.
    if (record->digStatus == DigStatus::collecting &&
        GetEndTimestamp() < TimeManager::Instance().GetCurrentTimestamp()) {
        record->digStatus = DigStatus::collected;
    }
    if (manager.treasureUI) manager.treasureUI->Init(bossId);
}

// Writes start and end back into the record, so asking about an untouched box would give it a
// start; OnContactBegin checks for a running dig first. A start of 1000 with a digTime of 600 ends
// at 1600; if the clock is then moved back to 400, the start becomes 400 and the end 1000.
std::int64_t TreasureItem::EndOf(TreasureAttri& record) {
    auto& clock = TimeManager::Instance();
    if (record.startdigTimestamp == 0) record.startdigTimestamp = clock.GetCurTimeStamp();
    // A start ahead of now is one stored before the clock was moved back: the dig starts over from now
    // rather than take longer than its time.
    record.startdigTimestamp = clock.NoLaterThan(record.startdigTimestamp, 0);
    record.endDigTimestamp = record.startdigTimestamp + record.digTime;
    return record.endDigTimestamp;
}

int TreasureItem::RemainOf(TreasureAttri& record) {
    const std::int64_t end = EndOf(record);
    const std::int64_t now = TimeManager::Instance().GetCurTimeStamp();
    // With the end at 1600, a clock at 1000 gives 600, and one at 1600 or later gives 0.
    return now <= end ? static_cast<int>(end - now) : 0;
}

std::int64_t TreasureItem::GetEndTimestamp() const {
    TreasureAttri* record = Record();
    return record ? EndOf(*record) : 0;
}

int TreasureItem::GetRemainSeconds() const {
    TreasureAttri* record = Record();
    return record ? RemainOf(*record) : 0;
}

bool TreasureItem::CollectBoxTreasure() const {
    if (TreasureUI* panel = TreasureManager::Instance().treasureUI.Get()) panel->ShowGift(bossId);
    return true;
}

void TreasureItem::GetCollectBoxTreasureTOBag() const {
    if (TreasureUI* panel = TreasureManager::Instance().treasureUI.Get()) panel->TakeGift(bossId);
}

void TreasureItem::RemoveTreasure() {
    // Zero stands for no boss, so a pooled box keeps no link to the record it showed.
    bossId = 0;
    PoolManager::PushObj(GlobalConfig::PrefabBoxTreasure, GetObject());
}

}  // namespace game
