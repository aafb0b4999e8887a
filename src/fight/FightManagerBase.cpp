/*
 * Holds the part of a fight that heals the character and shows its HP and MP. Potions come in two
 * ways, by the repeating AutoMedicineCheck and by event through UseMedicineCallback, and both end
 * in UseMedicine, which applies the item's row and takes one from the bag. Instant potions act on
 * mMainFightEntity at once; the others start a routine that looks that model up anew at each tick.
 * The repeating check hangs on fightUse, so it ends with the fight.
 */
#include "fight/FightManagerBase.h"

#include <fmt/core.h>

#include "character/BagItemManager.h"
#include "config/CsvDataMgr.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scheduler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fight/CharacterBase.h"
#include "fight/FightControllerBase.h"
#include "fight/LuckyDogManager.h"

namespace game {

namespace {

// Potion use types, with the numbers of their parameter.
enum UseType {
    HP_NOW = 1001,          // v
    MP_NOW = 1002,          // v
    BOTH_NOW = 1003,        // h#m
    HP_OVER_TIME = 1004,    // t#v#n
    MP_OVER_TIME = 1005,    // t#v#n
    BOTH_OVER_TIME = 1006,  // t#h#m#n
};

float Fraction(int current, int most) {
    // Cast before dividing, as 30 / 100 in whole numbers would be 0 and not 0.3.
    return static_cast<float>(current) / static_cast<float>(most);
}

}  // namespace

void FightManagerBase::Declare(Fields& fields) {
    fields("mFightPanel", mFightPanel);
    // The optional ones may stay null and are tested where they are used; the bars and the panel
    // are used without a test.
    fields.Optional("mPetCaptureModule", mPetCaptureModule);
    fields("mFriendlyGroupNodeParent", mFriendlyGroupNodeParent);
    fields("mEnemyGroupNodeParent", mEnemyGroupNodeParent);
    fields("mBloodBar", mBloodBar);
    fields("mManaBar", mManaBar);
    fields.Optional("mBloodText", mBloodText);
    fields.Optional("mManaText", mManaText);
}

void FightManagerBase::AutoMedicineCheck() {
    const LuckyDogManager& assistant = LuckyDogManager::Instance();
    // Returns without stopping the check, so switching the option on during a fight works from the
    // next check.
    if (!assistant.GetIsAutoMedicine()) return;
    const std::shared_ptr<CharacterBase> player = mMainFightEntity;
    if (!mFightLogic || !player || player->IsDead() || !player->mFightController ||
        player->mFightController->mControllerType != ControllerType::MainPlayer) {
        return StopAutoMedicineCheck();
    }
    const BagItemManager& bag = BagItemManager::Instance();
    const auto drink = [&](const LuckyDogManager::Rules& rules, float fraction) {
        // Both rules see the fraction of before the check, so both may drink.
        for (const auto& [threshold, potion] : rules) {
            const int id = static_cast<int>(potion);
            const BagItemAttr* slot = bag.GetBagItemAttrByID(id);
            // At 20 of 100 HP, rules at 0.5 and 0.3 both drink; a fraction equal to its threshold
            // does not. The slot is looked up for each rule, so a potion used up by one rule is
            // not drunk by the next.
            if (fraction < threshold && slot && slot->ItemCount > 0) UseMedicine(id);
        }
    };
    drink(assistant.HPList, Fraction(player->CurHP, player->MaxHP));
    // Worked out after the HP potions, so MP that one of them gave already counts.
    drink(assistant.MPList, Fraction(player->CurMP, player->MaxMP));
}

void FightManagerBase::UseMedicine(int id) {
    if (!mFightLogic) return;
    const EquipConfig* row = CsvDataMgr::EquipTable.GetEquipConfig(id);
    // An item with use type 0 is no potion and stays in the bag.
    if (!row || row->useType == 0 || !mMainFightEntity) return;
    FightEntity& player = *mMainFightEntity;
    const auto& p = row->useParam;
    const auto param = [&p](std::size_t index) {
        // Throwing skips the last line of UseMedicine, so a faulty row costs no potion.
        if (index >= p.size()) throw std::runtime_error("the potion's parameter is too short");
        return p[index];
    };
    switch (row->useType) {
        case HP_NOW: player.GetHpRecover(static_cast<float>(param(0)), RecoverFrom::Medicine); break;
        case MP_NOW: player.GetMpRecover(static_cast<float>(param(0)), RecoverFrom::Medicine); break;
        case BOTH_NOW:
            player.GetHpRecover(static_cast<float>(param(0)), RecoverFrom::Medicine);
            player.GetMpRecover(static_cast<float>(param(1)), RecoverFrom::Medicine);
            break;
        case HP_OVER_TIME:
            // The row's order is interval, value, times, unlike the routine's. 2#50#5 asks for 50
            // HP at 0, 2, 4, 6 and 8 seconds.
            StartRoutine(CorHPRecover(param(1), static_cast<float>(param(0)), static_cast<float>(param(2))));
            break;
        case MP_OVER_TIME:
            StartRoutine(CorMPRecover(param(1), static_cast<float>(param(0)), static_cast<float>(param(2))));
            break;
        case BOTH_OVER_TIME:
            // Two separate routines share the interval and the number of times; only the values
            // differ.
            StartRoutine(CorHPRecover(param(1), static_cast<float>(param(0)), static_cast<float>(param(3))));
            StartRoutine(CorMPRecover(param(2), static_cast<float>(param(0)), static_cast<float>(param(3))));
            break;
        default: break;  // consumed without effect
    }
    BagItemManager::Instance().ConsumeBagItemByID(id, 1);
}

void FightManagerBase::UseMedicineCallback(const EventArgs& args) {
    const int id = std::any_cast<int>(args.at(0));
    if (mFightTimeCount - lastUseMedicineTime < MEDICINE_EVENT_GAP) return;
    // Stamped before the potion is tried, so even an item without effect starts the gap. After one
    // at 10.0, a request at 10.3 is ignored and one at 10.5 goes through. Automatic potions
    // neither wait for the gap nor start it.
    lastUseMedicineTime = mFightTimeCount;
    UseMedicine(id);
}

// The first gain comes inside the start; each later one goes to the character of the fight then running.
Routine FightManagerBase::CorHPRecover(int recoverValue, float timeInterval, float totalTimes) {
    while (totalTimes > 0) {
        // Counted even when no character is there, so ticks that fall between fights are lost. A
        // total of 2.5 gives three gains; 0 or less gives none.
        totalTimes -= 1;
        if (mMainFightEntity)
            mMainFightEntity->GetHpRecover(static_cast<float>(recoverValue), RecoverFrom::Medicine);
        co_await WaitSeconds(timeInterval);
    }
}

Routine FightManagerBase::CorMPRecover(int recoverValue, float timeInterval, float totalTimes) {
    while (totalTimes > 0) {
        totalTimes -= 1;
        // Tested at each tick, since the fight may have ended during the wait.
        if (mMainFightEntity)
            mMainFightEntity->GetMpRecover(static_cast<float>(recoverValue), RecoverFrom::Medicine);
        co_await WaitSeconds(timeInterval);
    }
}

void FightManagerBase::StartAutoMedicineCheck() {
    // Stops an earlier check first, so that two never run side by side.
    medicineCheck.Stop();
    medicineCheck = engine::InvokeRepeating(fightUse, MEDICINE_FIRST_CHECK, MEDICINE_CHECK_PERIOD,
                                            [this] { AutoMedicineCheck(); });
}

void FightManagerBase::StopAutoMedicineCheck() {
    medicineCheck.Stop();
}

// Also the bars: a change of attributes refills the character without telling the HUD.
void FightManagerBase::UpdateHudFigures() {
    const auto show = [](const Ref<Text>& text, Image& bar, int current, int most) {
        if (text) text->SetText(fmt::format("{}/{}", current, most));
        // With a maximum of 0 the bar keeps its fill, which avoids a division by zero; the text
        // still shows the figures.
        if (most > 0) bar.fillAmount = Fraction(current, most);
    };
    if (!mMainFightEntity) return;
    show(mBloodText, *mBloodBar, mMainFightEntity->CurHP, mMainFightEntity->MaxHP);
    show(mManaText, *mManaBar, mMainFightEntity->CurMP, mMainFightEntity->MaxMP);
}

}  // namespace game
