// Keeps the guide's round hole on an object of the world, such as the avatar: each frame it puts a marker
// control over the object's point on the screen and guides the mask to it. It sits on the mask's object,
// below a Canvas.
#pragma once

#include "core/EngineTypes.h"

namespace engine {
class Camera;
}

namespace game {

class GuideController;

class GuidePanel : public Component {
public:
    void Declare(Fields& fields) override;
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Ref<GuideController> guideController;
    Ref<Object> canvas;
    Ref<engine::Camera> mainCamera;
    Ref<Object> worldObject;
    Ref<Object> uiElement;
};

}  // namespace game
