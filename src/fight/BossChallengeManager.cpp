/*
 * Keeps the second at which each boss is back and fills the lists of the boss page. The
 * no-argument InitBossChallenge comes first, since it supplies the stamps and the table rows that
 * the other methods read. A tab change runs InitBossChallenge(type), which clears the old rows and
 * asks the pool for new ones that arrive through a callback. The countdown entries are built once
 * and hand each choice to the page, which reads the time left back through GetCountdownById.
 */
#include "fight/BossChallengeManager.h"

#include <spdlog/spdlog.h>

#include "character/SaveDataManager.h"
#include "config/CsvDataMgr.h"
#include "config/GlobalConfig.h"
#include "core/PoolManager.h"
#include "core/TimeManager.h"
#include "engine/scene/Assembly.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "fight/BossChallengeUI.h"
#include "fight/BossItem.h"

namespace game {

void BossChallengeManager::InitBossChallenge() {
    // Replaces the empty map the member starts with by the one handed out for the save's field;
    // stamps are read and written through this pointer from here on.
    bossCountdown = SaveDataManager::Share(&SaveData::bossCountdown);
    bossChallengeConfigList.clear();
    CsvDataMgr::BosschallengeTable.GetBosschallengeConfigItems(bossChallengeConfigList);
    bossMonsterConfigList.clear();
    CsvDataMgr::MonsterTable.GetMonsterConfigItems(bossMonsterConfigList);
    // This list feeds the countdown tab, so a row with countdown 0 gets no entry there.
    // RecordBossCountdown looks in the whole table and still accepts such a monster.
    std::erase_if(bossMonsterConfigList, [](const MonsterConfig* row) { return row->countdown == 0; });
}

void BossChallengeManager::PullInCountdowns() {
    for (auto& [id, end] : *bossCountdown) {
        // A stamp whose monster is not in the table stays as it is. Widening Time before the
        // multiplication keeps the product out of int range limits.
        if (const MonsterConfig* row = CsvDataMgr::MonsterTable.GetMonsterConfig(id))
            end = TimeManager::Instance().NoLaterThan(end, std::int64_t{row->Time} * 60);
    }
}

// With Time 30 and the clock at 1000 the stamp is 1000 + 30 * 60 = 2800: CheckBossCountdown
// refuses at 2799 and allows at 2800. A second record overwrites the first stamp.
bool BossChallengeManager::RecordBossCountdown(int id) {
    const MonsterConfig* row = CsvDataMgr::MonsterTable.GetMonsterConfig(id);
    if (!row) return false;
    const std::int64_t now = TimeManager::Instance().GetCurTimeStamp();
    (*bossCountdown)[id] = now + std::int64_t{row->Time} * 60;
    spdlog::info("boss {} challenged at {}", id, now);
    return true;
}

bool BossChallengeManager::CheckBossCountdown(int id) {
    const auto found = bossCountdown->find(id);
    if (found == bossCountdown->end()) return true;
    const std::int64_t now = TimeManager::Instance().GetCurTimeStamp();
    spdlog::debug("bossCountdown: {} countdown: {}", found->second, now);
    return now >= found->second;
}

std::int64_t BossChallengeManager::GetCountdownById(int id) const {
    const auto found = bossCountdown->find(id);
    if (found == bossCountdown->end()) return 0;
    return found->second - TimeManager::Instance().GetCurTimeStamp();
}

std::string BossChallengeManager::GetMapNameById(int id) {
    switch (id) {
        case 1: return "奇迹省";
        case 2: return "天道省";
        case 3: return "魔龙岛";
        default: return {};
    }
}

void BossChallengeManager::InitBossChallenge(int type) {
    PushBossItem();
    for (const BosschallengeConfig* row : bossChallengeConfigList) {
        if (row->type == type) GetBossItem(row->name, row->id, row->use);
    }
}

void BossChallengeManager::PushBossItem() {
    // Requests end before the rows go back, so that a row still on its way cannot join the list of
    // the next tab.
    rowRequests.EndUse();
    for (const Ref<Object>& row : challengeRows) {
        if (row) PoolManager::PushObj(GlobalConfig::PREFAB_BOSS_ITEM, *row);
    }
    challengeRows.clear();
}

void BossChallengeManager::GetBossItem(std::string bossName, int id, int spend) {
    // The name is moved into the callback, which may run after this call has returned; the page is
    // therefore looked up again on arrival.
    PoolManager::GetObj(rowRequests, GlobalConfig::PREFAB_BOSS_ITEM,
                        [this, bossName = std::move(bossName), id, spend](Object* row) {
                            if (!row || !bossChallengeUI || !bossChallengeUI->bossChallengeContent) return;
                            row->SetParent(bossChallengeUI->bossChallengeContent.Get());
                            row->transform.localScale = {1, 1, 1};
                            row->Require<BossItem>().Init(bossName, id, spend);
                            // Listed here so that PushBossItem can give the row back on the next
                            // tab change.
                            challengeRows.emplace_back(row);
                        });
}

void BossChallengeManager::InitBossCountdownList() {
    if (!bossChallengeUI) return;
    BossChallengeUI& ui = *bossChallengeUI;
    // Later visits find the entries in place and only restart the timer. On the first visit it
    // starts once an entry is chosen.
    if (!bossCountdownObject.empty()) return ui.startCountDown();

    spdlog::debug("BossCountdown: {}", bossMonsterConfigList.size());
    for (const MonsterConfig* row : bossMonsterConfigList) {
        spdlog::debug("{}", row->ToString());
        Object& clone = engine::Assembly::Instantiate(GlobalConfig::PREFAB_COUNTDOWN_BUTTON,
                                                      ui.bossCountdownContent.Get());
        clone.name = std::to_string(row->IDX);
        if (auto* label = clone.FindChild("Label")) {
            if (auto* text = label->GetComponent<Text>()) text->SetText(row->Name);
        }
        if (auto* toggle = clone.GetComponent<Toggle>()) {
            toggle->SetGroup(ui.countDownToggleGroup.Get());
            // Copied as a plain number, so the listener does not depend on the table row.
            const int idx = row->IDX;
            toggle->onValueChanged.SetListener(ui, [&ui, toggle, idx](bool on) {
                if (!on) return;
                toggle->SetOn(true);
                ui.InitCountdownInfo(idx);
            });
        }
        bossCountdownObject.emplace_back(&clone);
    }
}

}  // namespace game
