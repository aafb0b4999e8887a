/*
 * Opens and closes the mini-map window and turns clicks and the wheel into a walk target and a
 * zoom. Start registers this window with MiniMapManager, whose conversions read the references
 * declared here. The avatar's dot is set from the avatar's position at each fixed step. A click
 * goes the other way: it places the mark on the picture, and the walk target is worked out from
 * that mark.
 */
#include "world/MiniMapUI.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "world/MapManager.h"
#include "world/MiniMapManager.h"
#include "world/PinchZoom.h"
#include "world/PlayerMoveController.h"

namespace game {

void MiniMapUI::Declare(Fields& fields) {
    fields("MapNode", MapNode);
    fields("player", player);
    fields("TargetPos", TargetPos);
    fields("MiniMapPlayer", MiniMapPlayer);
    fields("MiniMapTargetPos", MiniMapTargetPos);
    fields("MiniMapBtn", MiniMapBtn);
    fields("closeBtn", closeBtn);
    fields("MiniMapDialog", MiniMapDialog);
    fields("MiniMapContent", MiniMapContent);
    fields("MiniMapImg", MiniMapImg);
    fields.Optional("zoom", zoom);
    fields.Action("OpenMiniMap", [this] { OpenMiniMap(); });
    fields.Action("CloseMiniMap", [this] { CloseMiniMap(); });
}

void MiniMapUI::Start() {
    MiniMapManager::Instance().miniMapUI = this;
    InitMiniMap();
}

void MiniMapUI::InitMiniMap() {
    // Clearing the listeners first lets this method run again without one click opening the window
    // twice.
    if (MiniMapBtn) {
        MiniMapBtn->onClick.RemoveAllListeners();
        MiniMapBtn->onClick.AddListener(*this, [this] { OpenMiniMap(); });
    }
    if (closeBtn) {
        closeBtn->onClick.RemoveAllListeners();
        closeBtn->onClick.AddListener(*this, [this] { CloseMiniMap(); });
    }
    // Starts closed, which also sets the player status to Normal if a move controller is found.
    CloseMiniMap();
    if (const MapManager* maps = MapNode ? MapNode->GetComponent<MapManager>() : nullptr) {
        mapId = static_cast<int>(maps->curMapType);
    }
}

void MiniMapUI::OpenMiniMap() {
    if (!playerMoveController) playerMoveController = PlayerMoveController::Find();
    if (playerMoveController) playerMoveController->playerStatus = PlayerStatus::FindLoad;
    if (MiniMapTargetPos) MiniMapTargetPos->SetActive(false);
    if (closeBtn) closeBtn->GetObject().SetActive(true);
    if (MiniMapBtn) MiniMapBtn->GetObject().SetActive(false);
    if (MiniMapDialog) MiniMapDialog->SetActive(true);
    // Places the dot at once, so that the window does not show it at an old spot until the next
    // fixed step.
    FixedUpdate();
}

void MiniMapUI::CloseMiniMap() {
    if (!playerMoveController) playerMoveController = PlayerMoveController::Find();
    if (playerMoveController) playerMoveController->playerStatus = PlayerStatus::Normal;
    if (closeBtn) closeBtn->GetObject().SetActive(false);
    if (MiniMapBtn) MiniMapBtn->GetObject().SetActive(true);
    if (MiniMapDialog) MiniMapDialog->SetActive(false);
}

void MiniMapUI::FixedUpdate() {
    if (player && MiniMapPlayer) {
        MiniMapPlayer->transform.SetPosition(MiniMapManager::Instance().CalculateMiniMapPos(*player));
    }
}

void MiniMapUI::OnPointerClick(const engine::PointerEvent& event) {
    const engine::Rect area = GetTransform().WorldRect();
    // A point outside the rectangle moves to its nearest edge, so the mark stays on the picture.
    const Vec2 point = glm::clamp(event.position, area.min, area.max);
    if (MiniMapTargetPos) {
        MiniMapTargetPos->transform.SetPosition(Vec3(point, 0));
        // Reads the mark's position, so it has to follow the move above.
        SetMiniMapTarget();
        MiniMapTargetPos->SetActive(true);
    }
    const Vec2 size = area.max - area.min;
    const Vec2 relative = (event.position - area.min) / size;
    spdlog::debug("Clicked position relative to image: ({}, {})", relative.x, relative.y);
}

void MiniMapUI::SetMiniMapTarget() {
    if (!TargetPos || !MiniMapTargetPos) return;
    TargetPos->transform.SetPosition(MiniMapManager::Instance().CalculatWorldPos(*MiniMapTargetPos));
}

bool MiniMapUI::OnWheel(float notches) {
    if (!zoom) return false;
    // Using a power lets opposite turns cancel: two notches give 1.15 * 1.15 = 1.3225 and minus
    // two give its inverse, as long as no scale limit cuts in.
    zoom->ZoomBy(std::pow(WHEEL_STEP, notches), engine::Input::Get().PointerPosition());
    return true;
}

}  // namespace game
