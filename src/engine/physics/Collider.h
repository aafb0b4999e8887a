// Makes an object take part in trigger contacts (Component::OnContactBegin and OnContactEnd) and, when it
// is tagged "Obstacle", block the PathGrid around it. The shape is upright and scales with the object:
//
//     <Collider radius="0.7"/>           a circle around the object's position
//     <Collider size="3 1" offset="0 -0.5"/>    a box
//     <Collider/>                        a box over the object's own rectangle
//     <Collider radius="0.5" still="true"/>    a marker that never moves while it is shown
//
// Obstacles stand still too. Two colliders that stand still never meet, and each is looked at only when it
// is shown, so a map's fixed markers cost nothing from one step to the next.
#pragma once

#include <cstdint>

#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

namespace engine {

class Collider : public Component {
public:
    // In the object's own units.
    float radius = 0;
    Vec2 size{0};
    Vec2 offset{0};
    // Moved only while hidden. One that is moved while shown is still seen where it stood when shown.
    bool still = false;

    // Where it is now, worked out from the transform at each call.
    Shape WorldShape() const;

    void Declare(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Contacts;
    // Orders its contacts among the others', for good.
    std::uint64_t contactNumber = 0;
};

}  // namespace engine
