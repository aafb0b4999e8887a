/*
 * Runs the treasure panel for one box at a time. Init looks the record up by boss id, fills in the
 * title and pictures and passes the dig's state on, and one of three sections is shown for it. A
 * dig in progress starts a routine that counts down, marks the record collected and runs Init
 * again, which then leads to the reward. The take button pays that reward out before
 * TreasureManager ends the dig. Records are found again by id after a wait or a press, since they
 * may be gone by then; shownBoss and giftIsGold carry the choice of box and of reward between the
 * steps.
 */
#include "world/TreasureUI.h"

#include <fmt/format.h>

#include "character/PlayerDataManager.h"
#include "character/TreasureAttri.h"
#include "config/CsvDataMgr.h"
#include "config/GlobalConfig.h"
#include "core/EventDefine.h"
#include "core/GlobalEvent.h"
#include "core/ResourceManager.h"
#include "core/TimeManager.h"
#include "engine/base/Random.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "world/TreasureItem.h"
#include "world/TreasureManager.h"

namespace game {

namespace {

// An amount that was not drawn with the dig is drawn when it is first shown.
constexpr int LEAST_LATE_AMOUNT = 1000;
constexpr int MOST_LATE_AMOUNT = 2000000;  // excluded
// The comparison is strict: rolls of 51 to 99 give gold and 0 to 50 experience, so 49 chances in
// 100 against 51.
constexpr int GOLD_ABOVE = 50;             // of a roll in [0, 100)

// White leaves the switch and shares the last return, so a number that is no kind at all also gets
// the white title.
std::string_view TitleOf(BoxTreasureType kind) {
    switch (kind) {
        case BoxTreasureType::gold: return "金色藏宝箱";
        case BoxTreasureType::silver: return "银色藏宝箱";
        case BoxTreasureType::white: break;
    }
    return "白色藏宝箱";
}

}  // namespace

void TreasureUI::Declare(Fields& fields) {
    fields("TreasurePanelBG", TreasurePanelBG);
    fields.Optional("TreasuresParent", TreasuresParent);
    fields.Optional("monsterParent", monsterParent);
    fields("CloseBtn", CloseBtn);
    fields("title", title);
    fields("icon", icon);
    fields("UnCollected", UnCollected);
    fields("HoeIcon", HoeIcon);
    fields("CollectionBtn", CollectionBtn);
    fields("Collecting", Collecting);
    fields("CollectinCountdown", CollectinCountdown);
    fields("CollectingBtn", CollectingBtn);
    fields("Collected", Collected);
    fields("GetTreasureText", GetTreasureText);
    fields("GetGiftBtn", GetGiftBtn);
}

// The event goes out last, so a listener that reaches the panel through TreasureManager finds it
// registered. The take button is not bound here; ShowGift binds it for each box.
void TreasureUI::Start() {
    TreasureManager::Instance().treasureUI = this;
    CloseBtn->onClick.SetListener(*this, [this] { ClosePanel(); });
    CollectionBtn->onClick.SetListener(*this, [] { TreasureManager::Instance().Collect(); });
    GlobalEvent::DispatchEvent(EventDefine::LOADMAPOK);
}

void TreasureUI::Init(int bossId) {
    TreasureAttri* record = TreasureManager::Find(bossId);
    if (!record) return ClosePanel();
    // Set before UpdateDigStatusUI runs, which hands this id to the countdown or to the reward.
    shownBoss = bossId;
    const int kind = static_cast<int>(record->treasureType);
    title->SetText(TitleOf(record->treasureType));
    auto& resources = ResourceManager::Instance();
    // The picture is picked by the kind's number, so renumbering BoxTreasureType means renaming
    // the pictures too. The hoe has two pictures: 0 for white, 1 for silver and gold.
    resources.LoadInto(*icon, GlobalConfig::TreasureBox + std::to_string(kind));
    resources.LoadInto(*HoeIcon,
                       fmt::format("Icon/Hoe/{}", record->treasureType == BoxTreasureType::white ? 0 : 1));
    UpdateDigStatusUI(static_cast<int>(record->digStatus));
    TreasurePanelBG->SetActive(true);
}

// Reads shownBoss, so Init must have chosen a box first. All three sections are hidden before one
// is shown; a number outside DigStatus leaves them all hidden.
void TreasureUI::UpdateDigStatusUI(int digStatus) {
    // A countdown belongs to the box shown when it started.
    countdown.Stop();
    UnCollected->SetActive(false);
    Collecting->SetActive(false);
    Collected->SetActive(false);
    switch (static_cast<DigStatus>(digStatus)) {
        case DigStatus::collected:
            ShowGift(shownBoss);
            Collected->SetActive(true);
            break;
        case DigStatus::collecting:
            UpdateCountDownUI();
            Collecting->SetActive(true);
            break;
        case DigStatus::uncollected: UnCollected->SetActive(true); break;
    }
}

// Stops the old routine itself, since it can be called without UpdateDigStatusUI; two routines
// would write to the same text.
void TreasureUI::UpdateCountDownUI() {
    countdown.Stop();
    countdown = StartRoutine(CountDown(shownBoss));
}

// The id is a parameter, so the routine keeps to its box even if shownBoss changes while it waits.
Routine TreasureUI::CountDown(int bossId) {
    TreasureAttri* record = TreasureManager::Find(bossId);
    int left = record ? TreasureItem::RemainOf(*record) : 0;
    CollectinCountdown->SetText(TimeManager::GetCountdownString(left));
    // The time left is read once and then counted by waits. From 3 the loop shows 2, 1 and 0 with
    // a second after each, so it ends after three seconds.
    while (left > 0) {
        --left;
        CollectinCountdown->SetText(TimeManager::GetCountdownString(left));
        co_await WaitSeconds(1);
    }
    // The box may have been taken meanwhile; then there is nothing to finish.
    record = TreasureManager::Find(bossId);
    if (!record) co_return;
    // Written before Init, which reads it back: a record still at collecting would start another
    // countdown instead of showing the reward.
    record->digStatus = DigStatus::collected;
    // Must stay last, since Init stops the countdown, which is this very routine.
    Init(bossId);
}

void TreasureUI::UpdateGiftResultUI(std::string_view text, long long count) {
    GetTreasureText->SetText(fmt::format("获得:{}x{}", text, count));
}

// The old listener goes first, so that if the record is missing the button is left without a box
// to pay out.
void TreasureUI::ShowGift(int bossId) {
    GetGiftBtn->onClick.RemoveAllListeners();
    TreasureAttri* record = TreasureManager::Find(bossId);
    if (!record) return;
    // An item takes precedence over an amount. TakeGift repeats this test, and the two must agree,
    // since giftIsGold is not set for an item.
    if (record->boxBagItemAttr && record->boxBagItemAttr->IsNotEmpty()) {
        const BagItemAttr& slot = *record->boxBagItemAttr;
        UpdateGiftResultUI(CsvDataMgr::EquipTable.Require(slot.ItemId).name, slot.ItemCount);
    } else {
        // The amount is kept in the record, so a box shown again offers the same sum, from 1000 to
        // 1999999, even if gold and experience change places.
        if (record->boxItemCount <= 0)
            record->boxItemCount = engine::Random::Range(LEAST_LATE_AMOUNT, MOST_LATE_AMOUNT);
        // Drawn afresh at each showing; what is taken is what was shown.
        giftIsGold = engine::Random::Range(0, 100) > GOLD_ABOVE;
        UpdateGiftResultUI(giftIsGold ? "金币" : "经验", record->boxItemCount);
    }
    GetGiftBtn->onClick.SetListener(*this, [this, bossId] { TakeGift(bossId); });
}

void TreasureUI::TakeGift(int bossId) {
    // Unbound before anything is paid, so a second press finds no listener.
    GetGiftBtn->onClick.RemoveAllListeners();
    TreasureAttri* record = TreasureManager::Find(bossId);
    // Only a finished dig has a reward to take, and only once: taking it removes the record.
    if (!record || record->digStatus != DigStatus::collected) return;
    if (record->boxBagItemAttr && record->boxBagItemAttr->IsNotEmpty()) {
        GlobalEvent::DispatchEvent(EventDefine::ENEMYLOOT, {*record->boxBagItemAttr});
    } else if (giftIsGold) {
        PlayerDataManager::Instance().AddMoney(record->boxItemCount);
    } else {
        PlayerDataManager::Instance().AddEXP(record->boxItemCount);
    }
    // Comes after the payout, because the branches above still read the record that this call
    // removes.
    TreasureManager::Instance().CollectingEnd(bossId);
}

// The record stays at collecting. When the box is opened again, Init starts a new countdown from
// what RemainOf then gives.
void TreasureUI::ClosePanel() {
    countdown.Stop();
    TreasurePanelBG->SetActive(false);
}

// Unlike ClosePanel, leaves the countdown alone.
void TreasureUI::ResetUI() {
    TreasurePanelBG->SetActive(false);
}

}  // namespace game
