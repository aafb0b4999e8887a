/*
 * Turns a collider's radius, size and offset into a world-space shape on demand, and enters it in
 * Contacts or withdraws it as the component is enabled or disabled.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Contacts.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"

namespace engine {

Shape Collider::WorldShape() const {
    Transform& transform = GetTransform();
    const Vec2 scale = glm::abs(Vec2(transform.WorldScale()));
    const Vec2 position(transform.Position());
    // A circle stays round under uneven scale by taking the larger axis: radius 0.7 at scale (2,
    // 1) gives 1.4.
    if (radius > 0) {
        return {position + offset * scale, Vec2(radius * std::max(scale.x, scale.y)), true};
    }
    const Rect box = size == Vec2(0) ? transform.LocalRect() : Rect::Around({0, 0}, size);
    return {position + (box.Center() + offset) * scale, box.Size() * scale / 2.0f, false};
}

void Collider::Declare(Fields& fields) {
    fields("radius", radius);
    fields("size", size);
    fields("offset", offset);
    fields("still", still);
}

void Collider::OnEnable() {
    Contacts::Get().Add(*this);
}

void Collider::OnDisable() {
    Contacts::Get().Remove(*this);
}

}  // namespace engine
