// The rules of the capture module, which lies inside the fight panel and is shown by each pet fight. A ball
// button throws one ball of its kind: the fight pauses for 2 s while the catch effect plays over the wild
// pet, then the capture is rolled from the pet's remaining health, its species and the ball. A caught pet
// enters the pet list; a failed throw lets the pet escape, which ends the fight, or locks the capture button
// for 5 s.
//
// Each throw runs its own routine on this component. A new pet fight shows the module anew, which ends the
// routines of the fight before, so a throw is rolled only in the fight it was thrown in.
#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include "core/EngineTypes.h"

namespace engine {
class Animator;
}

namespace game {

class FightManager;
class PetEntity;
class UIPetCaptureManager;
struct PetAttri;

class CapturePetManager : public Component {
public:
    static constexpr double THROW_SECONDS = 2;
    static constexpr double COOLDOWN_SECONDS = 5;

    void Declare(Fields& fields) override;
    void Awake() override;
    void OnEnable() override;

    // A ball button: its index is the ball's type.
    void OnCatchPet(int captureBallTpye);
    // One button for each kind of ball the bag holds, with the bag's total of it.
    void LoadPetBall();
    Routine CorCatchPetCal(int captureBallTpye);
    float InitCaptureCofficient(int captureBallType);
    // Builds the caught pet and hands it to the pet list; with a full list it is dropped.
    void CatchSuccess(int petId);
    Routine CaptureCold();

    Ref<engine::Animator> mCatchPetEffect;
    Ref<FightManager> fightManager;
    Ref<UIPetCaptureManager> uIPetCaptureManager;
    std::vector<Ref<Button>> CatchBallButtons;
    std::chrono::system_clock::time_point activationTime;
    float captureCofficient = 0;

private:
    // The wild pet of the running pet fight, or null.
    PetEntity* WildPet() const;
    // Cooldowns still running; the capture button gets its action back when the last one ends.
    int coolingDown = 0;
};

}  // namespace game
