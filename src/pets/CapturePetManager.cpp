/*
 * Carries a ball throw from the button press to its outcome. OnCatchPet spends the ball and starts
 * CorCatchPetCal, which waits out the effect, looks the wild pet up again and rolls with the
 * formulas of CaptureRules. The roll ends in CatchSuccess, in an escape that stops the fight, or
 * in CaptureCold. A button's index is the ball's type throughout, and FIRST_BALL plus that index
 * is its item in the bag.
 */
#include "pets/CapturePetManager.h"

#include <spdlog/spdlog.h>

#include "character/BagItemManager.h"
#include "character/PlayerDataManager.h"
#include "config/CsvDataMgr.h"
#include "core/EventDefine.h"
#include "core/GlobalEvent.h"
#include "core/Timer.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "fight/FightControllerBase.h"
#include "fight/FightManager.h"
#include "fight/PetEntity.h"
#include "online/GameSaveManager.h"
#include "pets/CaptureRules.h"
#include "pets/PetAttriManager.h"
#include "pets/PetDraw.h"
#include "pets/PetManager.h"
#include "pets/UIPetCaptureManager.h"
#include "platform/DeviceClock.h"
#include "screens/MessageManager.h"

namespace game {

namespace {

constexpr std::string_view CAUGHT = "捕捉成功！";
constexpr std::string_view CAUGHT_WEAK = "捕获宠物成功！";
constexpr std::string_view ESCAPED = "宠物逃脱！";
constexpr std::string_view MISSED = "未捕获到宠物！";
constexpr std::string_view LIST_FULL = "宠物背包已满，请放生部分宠物";
constexpr int ROLL_SIDES = 1000;
constexpr int ESCAPE_SIDES = 100;

}  // namespace

void CapturePetManager::Declare(Fields& fields) {
    // The names pair the scene's fields with these members. uIPetCaptureManager is not among them,
    // as Awake finds it on the same object.
    fields("mCatchPetEffect", mCatchPetEffect);
    fields("fightManager", fightManager);
    fields("CatchBallButtons", CatchBallButtons);
}

void CapturePetManager::Awake() {
    uIPetCaptureManager = GetObject().GetComponent<UIPetCaptureManager>();
}

void CapturePetManager::OnEnable() {
    // Starts the quick ball's window again for this fight.
    activationTime = platform::DeviceClock::Now();
    // Cooldowns of the previous showing ended without counting themselves down, so a count left
    // over would keep the capture button from ever being bound again.
    coolingDown = 0;
    for (std::size_t i = 0; i < CatchBallButtons.size(); ++i) {
        // An empty slot is skipped, not removed, so the later buttons keep their types.
        if (!CatchBallButtons[i]) continue;
        const int type = static_cast<int>(i);
        CatchBallButtons[i]->onClick.SetListener(*this, [this, type] { OnCatchPet(type); });
    }
}

void CapturePetManager::LoadPetBall() {
    if (!uIPetCaptureManager || !uIPetCaptureManager->CaptureBallGroup) return;
    Object& group = *uIPetCaptureManager->CaptureBallGroup;
    // Hides everything first, so that a kind whose last ball was just thrown disappears.
    for (int i = 0; i < group.ChildCount(); ++i) group.Child(i).SetActive(false);
    const BagItemManager& bag = BagItemManager::Instance();
    for (std::size_t i = 0; i < CatchBallButtons.size(); ++i) {
        // Button 3, for example, stands for item 59.
        const int ball = CaptureRules::FIRST_BALL + static_cast<int>(i);
        const int total = bag.GetItemCountInBag(ball);
        if (total <= 0 || !CatchBallButtons[i]) continue;
        Object& button = CatchBallButtons[i]->GetObject();
        button.name = std::to_string(ball);
        button.SetActive(true);
        if (button.ChildCount() > 0) {
            if (auto* count = button.Child(0).GetComponent<Text>()) count->SetText(std::to_string(total));
        }
    }
}

// Looks at the first enemy alone, and the cast gives null when its entity is not a PetEntity. The
// pointer is borrowed from the fight, so fetch it again after any wait.
PetEntity* CapturePetManager::WildPet() const {
    if (!fightManager || !FightManager::mFightLogic || FightManager::mFightType != FightType::PetFight) {
        return nullptr;
    }
    const auto& enemies = fightManager->mEnemyGroup;
    if (enemies.empty() || !enemies[0] || !enemies[0]->mFightEntity) return nullptr;
    return dynamic_cast<PetEntity*>(enemies[0]->mFightEntity.get());
}

void CapturePetManager::OnCatchPet(int captureBallTpye) {
    // Without a wild pet to throw at, or without the ball, nothing is thrown and nothing is spent.
    if (!WildPet()) {
        spdlog::debug("已捕获宠物");
        return;
    }
    if (!BagItemManager::Instance().ConsumeBagItemByID(CaptureRules::FIRST_BALL + captureBallTpye, 1)) return;
    // Refreshes the totals now that one ball is gone.
    LoadPetBall();
    if (uIPetCaptureManager) {
        uIPetCaptureManager->CaptureBtnStateChange();
        uIPetCaptureManager->TempDisableCaptureBtn();
    }
    if (mCatchPetEffect) {
        // WildPet() found a pet above, which means that fightManager and the first enemy are set.
        const Object& target = fightManager->mEnemyGroup[0]->GetObject();
        mCatchPetEffect->GetObject().transform.SetPosition(const_cast<Object&>(target).transform.Position());
        mCatchPetEffect->Play("action", false);
    }
    StartRoutine(CorCatchPetCal(captureBallTpye));
}

// The time is measured at the roll, after the 2 s throw, so a quick ball has to be thrown within
// about the first second to earn its 700.
float CapturePetManager::InitCaptureCofficient(int captureBallType) {
    const std::chrono::duration<double> since = platform::DeviceClock::Now() - activationTime;
    const float value = CaptureRules::BallCoefficient(captureBallType, since.count());
    // An unknown type yields -1 and leaves the coefficient of the last known ball in force.
    if (value >= 0) captureCofficient = value;
    return captureCofficient;
}

Routine CapturePetManager::CorCatchPetCal(int captureBallTpye) {
    if (fightManager) fightManager->PauseFight();
    engine::WaitSeconds wait(THROW_SECONDS);
    co_await wait;
    // The reference is tested again because the manager may have gone during the wait.
    if (!fightManager) co_return;
    fightManager->ContinueFight();
    // An earlier throw may have ended the fight meanwhile.
    PetEntity* wild = WildPet();
    if (!wild) co_return;
    const int species = wild->ID;
    std::string_view message = CAUGHT;
    // The first pet of all is always caught.
    const bool firstPet = PetManager::Instance().pets->empty() && species == CaptureRules::FIRST_PET;
    // The roll is skipped when the list is empty and the species is FIRST_PET; any other species
    // is rolled for even by a player without pets.
    if (!firstPet) {
        const auto catchCoefficient =
            static_cast<float>(CsvDataMgr::PetTable.Require(species).catchCoefficient);
        const float ball = InitCaptureCofficient(captureBallTpye);
        const bool aboveHalf = CaptureRules::AboveHalf(wild->CurHP, wild->MaxHP);
        const float h = CaptureRules::CaptureValue(ball, catchCoefficient, wild->CurHP, wild->MaxHP);
        if (aboveHalf) {
            PetDraw::Range(0, ROLL_SIDES);  // drawn and not used, as it always was
        } else {
            // Selects the text for a catch at half health or less; it is shown only if the roll
            // succeeds.
            message = CAUGHT_WEAK;
            spdlog::debug("capture value {} from health {}/{}", h, wild->CurHP, wild->MaxHP);
        }
        // Both draws must fall below h, and the second is made only if the first did. With h = 300
        // each succeeds for 0 to 299, so with even draws the chance is 0.3 * 0.3, or 9 in 100.
        const bool caught = h > static_cast<float>(PetDraw::Range(0, ROLL_SIDES)) &&
                            h > static_cast<float>(PetDraw::Range(0, ROLL_SIDES));
        if (!caught) {
            const float escape = CaptureRules::EscapeValue(
                catchCoefficient, PlayerDataManager::Instance().accurate, wild->Agility);
            // With an escape value of 60, the draws 61 to 100 let the pet go, which is 40 in 100.
            if (escape < static_cast<float>(PetDraw::Range(1, ESCAPE_SIDES + 1))) {
                MessageManager::DialogMessage(ESCAPED);
                fightManager->StopFightLogic();
                GameSaveManager::Instance().NormalSave();
            } else {
                MessageManager::DialogMessage(MISSED);
                // The fight goes on after a plain miss, with the capture button locked for a
                // while.
                StartRoutine(CaptureCold());
            }
            co_return;
        }
    }
    MessageManager::DialogMessage(message);
    // A full list makes this return early, yet the fight still ends and the game is saved, so the
    // player sees the success message and then the one about the full list.
    CatchSuccess(species);
    fightManager->StopPetFightLogic();
    GameSaveManager::Instance().NormalSave();
}

void CapturePetManager::CatchSuccess(int petId) {
    auto pet = std::make_shared<PetAttri>();
    pet->ID = petId;
    pet->Level = 0;
    PetAttriManager::RebuildPetAttri(*pet, 0);
    // Checked before the panel and the event, so a pet that does not fit is never announced.
    if (PetManager::Instance().pets->size() >= PetManager::MAX_PETS) {
        if (fightManager && fightManager->mFightPanel) fightManager->mFightPanel->SetActive(false);
        MessageManager::DialogMessage(LIST_FULL);
        return;
    }
    if (uIPetCaptureManager) uIPetCaptureManager->ShowCatchedPanel(*pet);
    // This class does not touch the list itself: the pet is handed over through the event, sharing
    // ownership with whoever receives it.
    GlobalEvent::DispatchEvent(EventDefine::PETUPDATE, {pet});
}

Routine CapturePetManager::CaptureCold() {
    // Counts this cooldown in before the wait. After two misses 1 s apart the count is 2; the
    // first to end leaves 1 and does nothing, and the second reaches 0 and binds the button.
    ++coolingDown;
    if (uIPetCaptureManager && uIPetCaptureManager->CaptureBtn) {
        uIPetCaptureManager->CaptureBtn->onClick.RemoveAllListeners();
    }
    engine::WaitSeconds wait(COOLDOWN_SECONDS);
    co_await wait;
    // Of overlapping cooldowns the last to end gives the button back its one action.
    if (--coolingDown > 0 || !uIPetCaptureManager) co_return;
    uIPetCaptureManager->BindCaptureButton();
}

}  // namespace game
