#include "screens/MenuIconItem.h"

#include <algorithm>

#include "character/SaveDataManager.h"
#include "core/ResourceManager.h"
#include "core/TimeManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/BlessManager.h"
#include "screens/BlessUI.h"

namespace game {

namespace {
constexpr auto ENDED = "龙神祝福已结束";
constexpr auto MENU_ICONS = "Icon/MenuIcon/";
}  // namespace

void MenuIconItem::Declare(Fields& fields) {
    fields("IconImg", IconImg);
    fields("IconText", IconText);
}

void MenuIconItem::ChecckTime() {
    auto& bless = BlessManager::Instance();
    auto& clock = TimeManager::Instance();
    const std::int64_t now = clock.GetCurrentTimestamp();
    SaveData& save = *SaveDataManager::Instance().saveData;
    // A creation ahead of now was stamped before the clock was moved back; from now on the window is
    // never longer than a whole blessing.
    save.createTimeStamp = clock.NoLaterThan(save.createTimeStamp, 0);
    // Both are Unix times, so the window is as long in every time zone.
    endTimestamp = save.createTimeStamp + BlessManager::BLESS_SECONDS;
    countdownRoutine.Stop();
    // Once over, it stays over: the clock may be moved back before the creation afterwards.
    if (save.blessEnded || endTimestamp < now) {
        save.blessEnded = true;
        bless.blessMultiply = 1;
        IconText->SetText("00:00:00");
        if (bless.blessUI) bless.blessUI->ShowTime(ENDED);
        return;
    }
    bless.blessMultiply = BlessManager::BLESSED;
    // The fresh reading may run behind the game clock, but the blessing ends by the game clock.
    const std::int64_t remaining = std::min(
        endTimestamp - TimeManager::TimeTimestamp(TimeManager::GetCurrentTime()), endTimestamp - now);
    countdownRoutine = StartRoutine(countDown(remaining));
}

Routine MenuIconItem::countDown(std::int64_t seconds) {
    std::int64_t t = seconds;
    // Each second shows what is left from then on, the first at once, so the icon is never blank.
    while (t > 0) {
        ShowTime(TimeManager::GetCountdownString(t));
        co_await WaitSeconds(1);
        --t;
    }
    // The reading may find the blessing over while the game clock has not come to its end yet. The check
    // then waits a second, so that it never runs again at the same moment.
    if (seconds <= 0) co_await WaitSeconds(1);
    ChecckTime();
}

void MenuIconItem::ShowTime(const std::string& text) {
    IconText->SetText(text);
    if (auto& tips = BlessManager::Instance().blessUI) tips->ShowTime(text);
}

void MenuIconItem::Init(int iconId, std::string_view text) {
    InitImg(iconId);
    InitText(text);
}

void MenuIconItem::InitImg(int iconId) {
    ResourceManager::Instance().LoadInto(*IconImg, MENU_ICONS + std::to_string(iconId));
    IconImg->GetObject().transform.localScale = Vec3(1);
}

void MenuIconItem::InitText(std::string_view text) {
    IconText->SetText(text);
}

}  // namespace game
