// Shows the objects that are not below a Canvas, with its own position in the middle of the screen.
// Without a camera they are not drawn.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Camera : public Component {
public:
    // The one enabled last, or null.
    static Camera* Main() { return main && main->IsRunning() ? main.Get() : nullptr; }

    // From the world to the screen.
    Pose View() const;
    Vec2 WorldToScreen(Vec3 point) const { return View().Apply(Vec2(point)); }
    Vec3 ScreenToWorld(Vec2 point) const { return {View().Undo(point), 0}; }

    void Declare(Fields& fields) override;
    void OnEnable() override { main = this; }

    float pixelsPerUnit = 100;

private:
    static inline Ref<Camera> main;
};

}  // namespace engine
