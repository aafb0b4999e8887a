// The state of the one automatic fight of the play scene, and the potions that the character drinks in it.
// It sits on the scene object "GameLaunch"; FightManager adds the starts, the stops and the frame step.
//
// Each fight has a use of its own (`fightUse`), ended when it stops: the spawn routines, the pool deliveries
// and the potion check asked for by a fight are dropped with it, so nothing of a stopped fight reaches the
// next one. The recovery of a potion taken over time belongs to the component and outlives fights.
#pragma once

#include <memory>

#include "core/EngineTypes.h"
#include "core/EventArgs.h"
#include "fight/FightEntity.h"
#include "fight/FightTypes.h"

namespace game {

class CharacterBase;
class FightControllerBase;

class FightManagerBase : public Component {
public:
    // Seconds from a fight's start to the first potion check, and between checks.
    static constexpr double MEDICINE_FIRST_CHECK = 1;
    static constexpr double MEDICINE_CHECK_PERIOD = 3;
    // Fight-clock seconds within which a second potion asked for by event is ignored.
    static constexpr double MEDICINE_EVENT_GAP = 0.5;

    void Declare(Fields& fields) override;

    // Every 3 s of a fight: drinks the chosen potions whose thresholds the character's HP and MP fell below.
    void AutoMedicineCheck();
    // Applies one potion by item id and takes one from the bag.
    void UseMedicine(int id);
    // "USEMEDICINE" [int item id].
    void UseMedicineCallback(const EventArgs& args);
    // Gives the character of whichever fight runs at each tick `recoverValue`, `totalTimes` times,
    // `timeInterval` game seconds apart.
    Routine CorHPRecover(int recoverValue, float timeInterval, float totalTimes);
    Routine CorMPRecover(int recoverValue, float timeInterval, float totalTimes);
    // The whole friendly side, dead or alive.
    const FightGroup& GetAliveFriendPet() const { return mFriendGroup; }

    Ref<Object> mFightPanel;
    Ref<Object> mPetCaptureModule;  // may be absent: pet fights then show no capture module
    Ref<Object> mFriendlyGroupNodeParent;
    Ref<Object> mEnemyGroupNodeParent;
    Ref<Image> mBloodBar;
    Ref<Image> mManaBar;
    // The HUD's figures, "current/most"; either may be absent.
    Ref<Text> mBloodText;
    Ref<Text> mManaText;

    // Seconds since the fight started; 0 while none runs.
    double mFightTimeCount = 0;
    Ref<FightControllerBase> mMainCharactorController;
    // The two sides, in the order they arrived.
    FightGroup mFriendGroup;
    FightGroup mEnemyGroup;
    // The spawn point of the running normal fight; -1 otherwise.
    static inline int mMapID = -1;
    // A fight runs.
    static inline bool mFightLogic = false;
    bool mMapBossSpawned = false;
    // The character's model; null outside fights.
    std::shared_ptr<CharacterBase> mMainFightEntity;
    static inline FightType mFightType = FightType::None;
    // Fight clock of the last potion taken by event.
    double lastUseMedicineTime = -1;

protected:
    void StartAutoMedicineCheck();
    void StopAutoMedicineCheck();
    // Shows the character's HP and MP, figures and bars, as they are now.
    void UpdateHudFigures();

    // The use of the running fight. Ended at every stop and start.
    Owner fightUse;

private:
    RoutineHandle medicineCheck;
};

}  // namespace game
