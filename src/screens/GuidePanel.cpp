/*
 * Carries a world object's position through the camera to the screen, then into the marker's
 * parent, and aims the hole at the marker.
 */
#include "screens/GuidePanel.h"

#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "screens/GuideController.h"

namespace game {

void GuidePanel::Declare(Fields& fields) {
    fields("mainCamera", mainCamera);
    fields("worldObject", worldObject);
    fields("uiElement", uiElement);
}

void GuidePanel::Awake() {
    if (auto* found = GetObject().GetComponentInParents<engine::Canvas>()) canvas = &found->GetObject();
}

void GuidePanel::Start() {
    guideController = GetObject().GetComponent<GuideController>();
}

// The camera shows a plane, so the object is never behind it.
void GuidePanel::Update() {
    if (!canvas || !guideController || !mainCamera || !worldObject || !uiElement) return;
    if (!mainCamera->IsRunning()) return;
    const Vec2 screen = mainCamera->WorldToScreen(worldObject->transform.Position());
    Object* parent = uiElement->Parent();
    // The local position counts from the parent, so its pose is undone first: a parent merely
    // shifted by (100, 50) turns (300, 250) into (200, 200).
    const Vec2 local = parent ? parent->transform.WorldPose().Undo(screen) : screen;
    uiElement->transform.SetLocalPosition(Vec3(local, 0));
    // Repeated each frame, as the object or the camera may have moved. The controller moves a
    // round hole directly, so Slow adds no lag.
    guideController->Guide(*canvas, uiElement.Get(), GuideType::Circle, TranslateType::Slow, 0);
}

}  // namespace game
