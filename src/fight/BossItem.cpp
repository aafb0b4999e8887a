/*
 * Shows one payable boss and handles its button. Init fills the row and binds the click;
 * ChallengeBoss checks the balance, takes the manager's payment flag and asks for the currency to
 * be spent. On success the reply starts the fight and closes the page, and on failure it only
 * clears the flag.
 */
#include "fight/BossItem.h"

#include <spdlog/spdlog.h>

#include "character/CurrencyManager.h"
#include "config/CsvDataMgr.h"
#include "config/GlobalConfig.h"
#include "core/ResourceManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fight/BossChallengeManager.h"
#include "fight/BossChallengeUI.h"
#include "fight/FightManager.h"
#include "screens/StateUI.h"
#include "screens/UIManager.h"

namespace game {

void BossItem::Declare(Fields& fields) {
    fields("bossIcon", bossIcon);
    fields("bossName", bossName);
    fields("bossChallenge", bossChallenge);
    fields("bossSpend", bossSpend);
}

void BossItem::Init(const std::string& name, int id, int spend) {
    if (Object* launch = Object::Find("GameLaunch")) fightManager = launch->GetComponent<FightManager>();
    if (const MonsterConfig* row = CsvDataMgr::MonsterTable.GetMonsterConfig(id)) {
        ResourceManager::Instance().LoadInto(*bossIcon,
                                             GlobalConfig::PathMonsterIcon + std::to_string(row->icon));
    }
    bossName->SetText(name);
    bossSpend->SetText("消耗：" + std::to_string(spend) + " 元宝");
    // Kept for the click, which compares it with the balance of that moment.
    spendYuanBaoCount = spend;
    bossChallenge->onClick.SetListener(*this, [this, id] { ChallengeBoss(id); });
}

void BossItem::ChallengeBoss(int bossId) {
    spdlog::info("挑战boss {}", CurrencyManager::LocalYuanBaoCount);
    // A balance equal to the price is enough. Too little ends the click before the flag is taken.
    if (CurrencyManager::LocalYuanBaoCount < spendYuanBaoCount) return;
    // The manager owns the payment, so that a row going back to its pool cannot drop a fight paid for.
    auto& manager = BossChallengeManager::Instance();
    if (manager.paymentUnderWay) return;
    // Set before the request goes out, so a second click, on this row or another, is refused until
    // one of the two replies clears it.
    manager.paymentUnderWay = true;
    CurrencyManager::ConsumeYuanBao(
        manager, spendYuanBaoCount,
        [fight = fightManager, bossId] {
            auto& bosses = BossChallengeManager::Instance();
            bosses.paymentUnderWay = false;
            if (fight) {
                // A fight already running is stopped before the boss fight starts.
                if (fight->mMainFightEntity) fight->StopFightLogic();
                fight->StartBossFight(bossId);
            }
            if (auto& state = UIManager::Instance().stateUI) state->UpdateGoldCoin();
            if (bosses.bossChallengeUI) bosses.bossChallengeUI->ClosePage();
        },
        [](ServerFailure) { BossChallengeManager::Instance().paymentUnderWay = false; });
}

}  // namespace game
