// The mini-map window: the picture of the map shown with the avatar's dot, opened by the map button.
// A click on the picture sends the avatar walking to that spot; the wheel zooms it as a pinch does. It
// sits on the picture, so it hears only while the window is open.
#pragma once

#include "core/EngineTypes.h"
#include "engine/input/InputHandler.h"

namespace game {

class PinchZoom;
class PlayerMoveController;

class MiniMapUI : public engine::InputHandler {
public:
    // The wheel zooms by this much a notch.
    static constexpr float WHEEL_STEP = 1.15f;

    void Declare(Fields& fields) override;
    void Start() override;
    void FixedUpdate() override;
    void OnPointerClick(const engine::PointerEvent& event) override;
    bool OnWheel(float notches) override;

    void InitMiniMap();
    void OpenMiniMap();
    void CloseMiniMap();
    void SetMiniMapTarget();
    // Offered; the picture follows the map through MapManager.
    void ChangeMap(int) {}

    Ref<PlayerMoveController> playerMoveController;
    Ref<Object> MapNode;
    Ref<Object> player;
    Ref<Object> TargetPos;
    Ref<Object> MiniMapPlayer;
    Ref<Object> MiniMapTargetPos;
    Ref<Button> MiniMapBtn;
    Ref<Button> closeBtn;
    Ref<Object> MiniMapDialog;
    Ref<Object> MiniMapContent;
    Ref<Object> MiniMapImg;
    Ref<PinchZoom> zoom;
    int mapId = 0;
};

}  // namespace game
