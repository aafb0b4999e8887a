// Makes an object take part in trigger contacts (Component::OnContactBegin and OnContactEnd) and, when it
// is tagged "Obstacle", block the PathGrid around it. The shape is upright and scales with the object:
//
//     <Collider radius="0.7"/>           a circle around the object's position
//     <Collider size="3 1" offset="0 -0.5"/>    a box
//     <Collider/>                        a box over the object's own rectangle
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
