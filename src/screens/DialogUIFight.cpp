// The fight-entry dialog of the map's markers: the monster or pet, and a button that starts its fight, or,
// while a boss or a species cools down, the time until it is back.
#include <spdlog/spdlog.h>

#include "config/CsvDataMgr.h"
#include "config/GlobalConfig.h"
#include "core/ResourceManager.h"
#include "core/TimeManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fight/BossChallengeManager.h"
#include "fight/FightManager.h"
#include "fight/FightTypes.h"
#include "pets/PetChallengeManager.h"
#include "screens/DialogUI.h"
#include "world/MonsterPos.h"
#include "world/PlayerManager.h"

namespace game {

namespace {

// The cooldown of a boss fight or of a pet fight, the only two that wait for one.
bool IsReady(FightType type, int fightId) {
    // A type other than BossFight is taken for a pet fight here and in the helpers below, so
    // spawn-point fights must not come this way.
    return type == FightType::BossFight ? BossChallengeManager::Instance().CheckBossCountdown(fightId)
                                        : PetChallengeManager::Instance().CheckPetCountdown(fightId);
}

std::int64_t CooldownLeft(FightType type, int fightId) {
    return type == FightType::BossFight ? BossChallengeManager::Instance().GetCountdownById(fightId)
                                        : PetChallengeManager::Instance().GetCountdownById(fightId);
}

void RecordCooldown(FightType type, int fightId) {
    if (type == FightType::BossFight) {
        BossChallengeManager::Instance().RecordBossCountdown(fightId);
    } else {
        PetChallengeManager::Instance().RecordPetCountdown(fightId);
    }
}

void StartFight(FightManager* fight, FightType type, int fightId) {
    // The fight manager is looked at when the button is clicked, not when it is bound; without one
    // the click starts nothing.
    if (!fight) return;
    if (type == FightType::BossFight) {
        fight->StartBossFight(fightId);
    } else {
        fight->StartPetFight(fightId);
    }
}

}  // namespace

void DialogUI::DeclareFightDialogs(Fields& fields) {
    fields("fightManager", fightManager);
    fields("fightDialog", fightDialog);
    fields("bossImageBG", bossImageBG);
    fields("mongenImageBG", mongenImageBG);
    fields("bossImage", bossImage);
    fields("bossName", bossName);
    // The only field here that a scene may leave out, which is why its users test it first.
    fields.Optional("bossLevel", bossLevel);
    fields("challengeButton", challengeButton);
    fields("bossCountDown", bossCountDown);
    fields("countDownPart", countDownPart);
    fields("tofightCloseBGBtn", tofightCloseBGBtn);
    fields("toFightQuitBGBtn", toFightQuitBGBtn);
}

void DialogUI::StartFightDialogs() {
    for (const Ref<Button>& close : {tofightCloseBGBtn, toFightQuitBGBtn}) {
        close->onClick.AddListener(*this, [] { PlayerManager::Instance().ShowPlayerIcon(); });
    }
}

int DialogUI::GetMaxIdInCombatList(std::string_view combatList) {
    return MonsterPos::GetMaxIdInCombatList(combatList);
}

void DialogUI::BindChallenge(std::function<void()> start) {
    // Replaces the action of the previous opening, so a click starts only the fight now on show.
    // The dialog is hidden after `start` has run, which also ends a countdown still waiting in
    // DialogTimer.
    challengeButton->onClick.SetListener(*this, [this, start = std::move(start)] {
        start();
        fightDialog->SetActive(false);
    });
}

void DialogUI::ShowPortrait(const std::string& path, float scale) {
    ResourceManager::Instance().LoadInto(*bossImage, path);
    // Monsters and pets share this one image, so the scale is set each time. Otherwise a pet's 1.6
    // would stay on the next monster.
    bossImage->GetObject().transform.localScale = {scale, scale, scale};
}

bool DialogUI::HoldBackForQuestion() {
    if (!OffLineDialog || !OffLineDialog->IsShown()) return false;
    markerHeldBack = true;
    return true;
}

void DialogUI::StartToFight(int mongenId) {
    if (HoldBackForQuestion()) return;
    fightDialog->SetActive(true);
    const MongenConfig* row = CsvDataMgr::MongenTable.GetMongenConfig(mongenId);
    challengeButton->GetObject().SetActive(true);
    // Besides clearing the view, this ends a countdown left from an earlier marker: DialogTimer
    // finds the part hidden when it next wakes and stops.
    countDownPart->SetActive(false);
    if (!row) {
        fightDialog->SetActive(false);
        return;
    }
    // A bossId of -1 marks an ordinary spawn point, whose portrait is that of the highest monster
    // id in its list. With 12, 15 and 9 in the list, the id goes from -1 to 12 and then 15, and
    // stays there. An empty list leaves it at -1.
    int monsterId = row->bossId;
    if (row->bossId == -1) {
        mongenImageBG->SetActive(true);
        bossImageBG->SetActive(false);
        for (int id : row->closeCombatList) monsterId = std::max(monsterId, id);
        MongenFight(mongenId);
    } else {
        mongenImageBG->SetActive(false);
        bossImageBG->SetActive(true);
        MonsterFight(row->bossId);
    }
    if (const MonsterConfig* monster = CsvDataMgr::MonsterTable.GetMonsterConfig(monsterId)) {
        ShowPortrait(GlobalConfig::PathMonsterIcon + std::to_string(monster->icon), 1);
        bossName->SetText(monster->Name);
        if (bossLevel) bossLevel->SetText("Lv." + std::to_string(monster->Lvl));
    }
}

void DialogUI::MongenFight(int mongenId) {
    spdlog::debug("targetId: {}", mongenId);
    // Ordinary spawn points have no cooldown, so the fight is offered at once.
    BindChallenge([fight = fightManager, mongenId] {
        if (fight) fight->StartFightLogic(mongenId);
    });
}

void DialogUI::MonsterFight(int bossId) {
    // StartToFight has already sorted out -1, so this guards against other callers.
    if (bossId == -1) {
        spdlog::info("进入挑战失败！");
        fightDialog->SetActive(false);
        return;
    }
    OfferFight(bossId, FightType::BossFight);
}

void DialogUI::StartToFightPet(int petId) {
    if (HoldBackForQuestion()) return;
    fightDialog->SetActive(true);
    challengeButton->GetObject().SetActive(true);
    countDownPart->SetActive(false);
    mongenImageBG->SetActive(false);
    // A pet has neither the boss's nor the spawn point's background, so both go.
    bossImageBG->SetActive(false);
    PetFight(petId);
    ShowPortrait(GlobalConfig::PathPetImage + std::to_string(petId), 1.6f);
    if (const PetConfig* pet = CsvDataMgr::PetTable.GetPetConfig(petId)) {
        bossName->SetText(pet->name);
        // Clears the level that a monster shown earlier may have left, as none is shown for a pet.
        if (bossLevel) bossLevel->SetText({});
    }
}

void DialogUI::PetFight(int petId) {
    OfferFight(petId, FightType::PetFight);
}

void DialogUI::OfferFight(int fightId, FightType type) {
    spdlog::debug("targetId: {}", fightId);
    if (IsReady(type, fightId)) {
        // A click starts the fight first and records the cooldown after it. The values are
        // captured by copy, since this call is long over by then.
        BindChallenge([fight = fightManager, type, fightId] {
            StartFight(fight.Get(), type, fightId);
            RecordCooldown(type, fightId);
        });
        return;
    }
    challengeButton->GetObject().SetActive(false);
    // The part must be visible before the routine starts, because DialogTimer runs only while it
    // is shown.
    countDownPart->SetActive(true);
    // An old countdown may still be in its wait. With the part visible again it would carry on
    // beside the new one, and both would write to the same text and to `tempTime`.
    dialogTimer.Stop();
    dialogTimer = StartRoutine(DialogTimer(fightId, static_cast<int>(type)));
}

Routine DialogUI::DialogTimer(int fightId, int fightType) {
    const auto type = static_cast<FightType>(fightType);
    tempTime = CooldownLeft(type, fightId);
    // Hiding either object is enough to end the countdown, at its next wake-up and not at once.
    while (countDownPart->IsShown() && fightDialog->IsShown()) {
        // Zero alone does not offer the fight: the manager must also report it ready. Until then
        // the text stays at zero and each pass asks again.
        if (tempTime <= 0) {
            bossCountDown->SetText("00:00:00");
            if (IsReady(type, fightId)) {
                countDownPart->SetActive(false);
                challengeButton->GetObject().SetActive(true);
                BindChallenge(
                    [fight = fightManager, type, fightId] { StartFight(fight.Get(), type, fightId); });
                co_return;
            }
        } else {
            bossCountDown->SetText(TimeManager::GetCountdownString(tempTime));
            // Read after the text is set, so each pass shows the figure fetched by the one before.
            // With 2 seconds left, the first pass shows 2 and reads again at once, so the second
            // pass normally shows 2 once more.
            tempTime = CooldownLeft(type, fightId);
        }
        spdlog::debug("Boss count down!!!!!!!!");
        co_await TimeManager::Instance().WaitFor1;
    }
}

}  // namespace game
