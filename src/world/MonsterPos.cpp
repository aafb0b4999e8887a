/*
 * Turns the marker's object name into a spawn-point id, looks up its row and shows the monster's
 * picture, frame and name. The monster found is kept in `monsterConfig`, which the countdown code
 * reads, so the icon has to be shown before the cooldown is checked. For a boss still cooling down
 * a label is requested through a callback, and a routine refreshes it once a second until the time
 * is up and the label is given back.
 */
#include "world/MonsterPos.h"

#include <fmt/core.h>

#include <algorithm>

#include "config/CsvDataMgr.h"
#include "config/GlobalConfig.h"
#include "core/ParseToolText.h"
#include "core/PoolManager.h"
#include "core/ResourceManager.h"
#include "core/Split.h"
#include "core/TimeManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fight/BossChallengeManager.h"
#include "world/CountdownLabel.h"

namespace game {

namespace {

constexpr int BOSS_FRAME = 999997;
constexpr int WAVE_FRAME = 999999;

}  // namespace

void MonsterPos::Declare(Fields& fields) {
    fields("mCurSpriteRenderer", mCurSpriteRenderer);
    fields("mFrameSprite", mFrameSprite);
    fields.Optional("mNameText", mNameText);
}

void MonsterPos::OnEnable() {
    ShowMonsterIcon(ParseTool::StringToInt(GetObject().name));
    CheckBossColdStatus();
}

// Starting from 0 keeps negative ids out: "-1#7#30" gives 30, and "-1" alone gives 0.
int MonsterPos::GetMaxIdInCombatList(std::string_view combatList) {
    int most = 0;
    for (std::string_view part : Split(combatList, "#")) most = std::max(most, ParseTool::StringToInt(part));
    return most;
}

void MonsterPos::ShowMonsterIcon(int mongenId) {
    const MongenConfig* row = CsvDataMgr::MongenTable.GetMongenConfig(mongenId);
    if (!row) return;
    int monsterId = row->bossId;
    auto& resources = ResourceManager::Instance();
    // A row with boss id -1 is a wave, shown by the highest id in its close-combat list: {3, 9, 5}
    // shows 9, and an empty list gives 0.
    if (row->bossId == -1) {
        monsterId =
            row->closeCombatList.empty()
                ? 0
                : std::max(0, *std::max_element(row->closeCombatList.begin(), row->closeCombatList.end()));
        resources.LoadInto(*mFrameSprite, GlobalConfig::PathMonsterIcon + std::to_string(WAVE_FRAME));
        mCurSpriteRenderer->GetObject().transform.SetLocalPosition({0, 0, 0});
    } else {
        resources.LoadInto(*mFrameSprite, GlobalConfig::PathMonsterIcon + std::to_string(BOSS_FRAME));
        mCurSpriteRenderer->GetObject().transform.SetLocalPosition({-0.04f, -0.35f, 0});
    }
    monsterConfig = CsvDataMgr::MonsterTable.GetMonsterConfig(monsterId);
    if (monsterConfig) {
        resources.LoadInto(*mCurSpriteRenderer,
                           GlobalConfig::PathMonsterIcon + std::to_string(monsterConfig->icon));
        if (mNameText) mNameText->SetText(fmt::format("{} Lv.{}", monsterConfig->Name, monsterConfig->Lvl));
    }
}

void MonsterPos::CheckBossColdStatus() {
    if (!monsterConfig || monsterConfig->type == 0) return;
    auto& bosses = BossChallengeManager::Instance();
    // A boss without an entry, or one whose check already passes, needs no label.
    if (!bosses.bossCountdown->contains(monsterConfig->IDX) || bosses.CheckBossCountdown(monsterConfig->IDX))
        return;
    if (MonsterCountdownText) return StartCountdown();
    if (labelComing) return;  // the label on its way starts the countdown
    labelComing = true;
    CountdownLabel::Take(*this, GetObject(), [this](Text& text) {
        labelComing = false;
        MonsterCountdownText = &text;
        StartCountdown();
    });
}

void MonsterPos::StartCountdown() {
    // Ends the earlier routine first, so that two of them do not write to one label.
    CountdownRoutine.Stop();
    // The label can arrive after the marker has stopped running, when no routine may start.
    if (!IsRunning() || !monsterConfig) return;
    const auto found = BossChallengeManager::Instance().bossCountdown->find(monsterConfig->IDX);
    if (found != BossChallengeManager::Instance().bossCountdown->end()) {
        CountdownRoutine = StartRoutine(ShowCountDown(found->second));
    }
}

Routine MonsterPos::ShowCountDown(std::int64_t countDownStamp) {
    // The check runs once, before the loop; from then on the result of showing the label decides
    // when the wait ends.
    if (!BossChallengeManager::Instance().CheckBossCountdown(monsterConfig->IDX)) {
        while (CountdownLabel::Show(MonsterCountdownText, countDownStamp)) co_await WaitSeconds(1);
    }
    RemoveCountdown();
}

void MonsterPos::RemoveCountdown() {
    CountdownLabel::Give(MonsterCountdownText);
}

}  // namespace game
