/*
 * Turns contact events into fight engagements through three pieces of state: the list of touched
 * markers, the count of contacts, and the player controller's allowCollisoin flag. OnContactBegin
 * engages only with the count at zero and the flag set, then raises the one and clears the other.
 * The first OnContactEnd takes the count back to zero, and the next one, finding it there, sets
 * the flag again. AwaitLeaving and FixedUpdate do the same re-arming when no such end is due.
 */
#include "world/CollisionManager.h"

#include <algorithm>

#include "config/CsvDataMgr.h"
#include "core/ParseToolText.h"
#include "engine/scene/Fields.h"
#include "fight/BossChallengeManager.h"
#include "pets/PetChallengeManager.h"
#include "screens/DialogManager.h"
#include "world/MapType.h"
#include "world/MonsterPos.h"
#include "world/MovePingPang.h"
#include "world/PetPos.h"
#include "world/PlayerManager.h"
#include "world/PlayerMoveController.h"
#include "world/TreasureManager.h"

namespace game::Move {

namespace {

constexpr float FLOAT_AMPLITUDE = 0.6f;  // map units, as the markers float by themselves

bool IsMarker(const Object& object) {
    return object.tag == "Monster" || object.tag == "Pet";
}

}  // namespace

void CollisionManager::Declare(Fields& fields) {
    fields("playerMoveController", playerMoveController);
}

void CollisionManager::Start() {
    PlayerManager::Instance().collisionManager = this;
    CurFightTargetCount = 0;
}

bool CollisionManager::IsOpen(const Object& marker) {
    const int id = ParseTool::StringToInt(marker.name);
    if (marker.tag == "Monster") {
        // A name without a row in the table counts as closed.
        const MongenConfig* row = CsvDataMgr::MongenTable.GetMongenConfig(id);
        return row && BossChallengeManager::Instance().CheckBossCountdown(row->bossId);
    }
    if (marker.tag == "Pet") return PetChallengeManager::Instance().CheckPetCountdown(id);
    return false;
}

bool CollisionManager::TouchesMarker() const {
    // A listed marker may be hidden or gone by now, and neither kind counts.
    return std::ranges::any_of(touching,
                               [](const Ref<Object>& marker) { return marker && marker->IsShown(); });
}

void CollisionManager::SetFloat(Object& marker, float amplitude) {
    // A spawn marker floats its pin, a pet marker itself.
    for (MovePingPang* pingPang : marker.GetComponentsInChildren<MovePingPang>())
        pingPang->floatAmplitude = amplitude;
}

void CollisionManager::OnContactBegin(Object& other) {
    if (!IsMarker(other)) return;
    // Listed before the checks below, so that closed markers count as touched too.
    touching.emplace_back(&other);
    if (!playerMoveController || playerMoveController->playerStatus == PlayerStatus::FindLoad) return;
    if (!IsOpen(other)) return;
    // An open marker stops floating even when the next check refuses the engagement.
    SetFloat(other, 0);
    if (CurFightTargetCount != 0 || !playerMoveController->allowCollisoin) return;

    // The walk ends there, so that the avatar does not walk on from the marker after the fight.
    playerMoveController->StandAt(other.transform.Position());
    CurFightTarget = &other;
    HandleTriggerEnter2D(other);
    // Stays off past the fight: an avatar that reappears on the marker makes a new contact with
    // the count at 0, and this flag alone keeps it from engaging again.
    playerMoveController->allowCollisoin = false;
}

void CollisionManager::HandleTriggerEnter2D(Object& target) {
    CurFightTargetCount += 1;
    SetFloat(target, 0);
    auto& dialogs = DialogManager::Instance();
    if (target.tag == "Monster" && IsOpen(target)) {
        dialogs.OpenFightDialog(target.name);
        TreasureManager::Instance().curMonster = &target;
        PlayerManager::Instance().HidePlayerIcon();
    } else if (target.tag == "Pet" && IsOpen(target)) {
        dialogs.OpenPetFightDialog(target.name);
        PlayerManager::Instance().HidePlayerIcon();
    }
}

void CollisionManager::OnContactEnd(Object& other) {
    if (!IsMarker(other)) return;
    std::erase_if(touching, [&](const Ref<Object>& marker) { return !marker || marker.Get() == &other; });
    // After one engagement the count is 1: the first end only lowers it to 0, and the second lands
    // here and re-arms.
    if (CurFightTargetCount <= 0) {
        CurFightTarget = nullptr;
        if (playerMoveController) playerMoveController->allowCollisoin = true;
        // A true leaving makes the pending check needless.
        leavingSteps = -1;
        SetFloat(other, FLOAT_AMPLITUDE);
    } else {
        CurFightTargetCount -= 1;
    }
}

void CollisionManager::AwaitLeaving() {
    leavingSteps = 0;
}

void CollisionManager::FixedUpdate() {
    if (leavingSteps < 0) return;
    // Contacts are found after each round of fixed steps: the second step sees what the first one found.
    if (++leavingSteps < 2) return;
    std::erase_if(touching, [](const Ref<Object>& marker) { return !marker; });
    // If a marker is still touched, the flag waits for its OnContactEnd; a hidden marker still
    // listed counts here, unlike in TouchesMarker.
    if (touching.empty() && CurFightTargetCount <= 0) Rearm();
    leavingSteps = -1;
}

void CollisionManager::Rearm() {
    CurFightTarget = nullptr;
    CurFightTargetCount = 0;
    if (playerMoveController) playerMoveController->allowCollisoin = true;
}

void CollisionManager::ShowTargetCountdown() {
    if (!CurFightTarget) return;
    if (CurFightTarget->tag == "Pet") {
        if (auto* pet = CurFightTarget->GetComponent<PetPos>()) pet->CheckColdStatus();
    } else if (CurFightTarget->tag == "Monster") {
        if (auto* monster = CurFightTarget->GetComponent<MonsterPos>()) monster->CheckBossColdStatus();
    }
}

}  // namespace game::Move
