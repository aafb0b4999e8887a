/*
 * Changes the transforms, layers, active state, particle effects and cross-fades of scene objects.
 * ResetTransform is made of the smaller resets, and SetParentAndReset builds on it. The setters
 * for one axis leave the other components as they are.
 */
#include "core/ExtensionObjects.h"

#include "engine/motion/Animator.h"
#include "engine/motion/Particles.h"
#include "engine/render/Canvas.h"

namespace game::VrCodeBase::Extension {

Object& SetAxis(Object& object, Placement placement, int axis, float value) {
    // Works on a copy: (1, 2, 3) with axis 1 and value 9 becomes (1, 9, 3), which the cases below
    // hand to a setter. The axis must be 0, 1 or 2.
    const auto changed = [&](Vec3 vector) {
        vector[axis] = value;
        return vector;
    };
    engine::Transform& transform = object.transform;
    switch (placement) {
        case Placement::Position: transform.SetPosition(changed(transform.Position())); break;
        case Placement::LocalPosition: transform.SetLocalPosition(changed(transform.LocalPosition())); break;
        case Placement::EulerAngles: transform.SetEulerAngles(changed(transform.EulerAngles())); break;
        // Local angles and local scale are plain fields, so the one component is written in place.
        case Placement::LocalEulerAngles: transform.localEulerAngles[axis] = value; break;
        case Placement::LocalScale: transform.localScale[axis] = value; break;
    }
    return object;
}

Object& RecursionSetScale(Object& object, Vec3 scale, bool recursion) {
    object.transform.localScale = scale;
    // Each object visited gets the same local scale, and local scales multiply down the tree: with
    // 2, a direct child ends up scaled by 4 within the object's parent.
    if (recursion) object.Visit([&](Object& each) { each.transform.localScale = scale; });
    return object;
}

Object& ResetTransform(Object& object, bool local) {
    if (local) {
        ResetLocalPosition(object);
        ResetLocalRotation(object);
    } else {
        // Only the position and the angles are set in the world. The scale set below is local, so
        // a scaled parent still affects the object's size.
        object.transform.SetPosition(Vec3(0));
        object.transform.SetEulerAngles(Vec3(0));
    }
    return ResetLocalScale(object);
}

Object& ResetLocalPosition(Object& object) {
    object.transform.SetLocalPosition(Vec3(0));
    return object;
}

Object& ResetLocalRotation(Object& object) {
    object.transform.localEulerAngles = Vec3(0);
    return object;
}

Object& ResetLocalScale(Object& object) {
    object.transform.localScale = Vec3(1);
    return object;
}

Object& SetParentAndReset(Object& object, Object* parent) {
    // Attached first, so that the zeros set next are measured from the new parent.
    object.SetParent(parent);
    return ResetTransform(object, true);
}

Vec2 SetSizeDelta(Object& object, Vec2 size) {
    object.transform.SetSizeDelta(size);
    return size;
}

Vec2 SetSizeDeltaX(Object& object, float x) {
    return SetSizeDelta(object, {x, object.transform.SizeDelta().y});
}

Vec2 SetSizeDeltaY(Object& object, float y) {
    return SetSizeDelta(object, {object.transform.SizeDelta().x, y});
}

Vec2 ConvertToUIPso(Vec2 point, const engine::Canvas& canvas) {
    // With a screen 1920 wide and a canvas 960 wide, an x of 480 becomes 240.
    return point * canvas.GetTransform().Size() / engine::SCREEN_SIZE;
}

Vec3 ConvertToUIPso(Vec3 point, const engine::Canvas& canvas) {
    // Depth has no counterpart in the screen's size, so z passes through unscaled.
    return {ConvertToUIPso(Vec2(point), canvas), point.z};
}

void SetLayer(Object& object, int layer) {
    object.Visit([&](Object& each) { each.layer = layer; });
}

void SetActiveOptimize(Object& object, bool active) {
    // The setter is called only when the state differs.
    if (object.IsActive() != active) object.SetActive(active);
}

void RecursionPlay(Object& object) {
    for (auto* effect : object.GetComponentsInChildren<engine::Particles>()) effect->Play();
}

void RecursionStop(Object& object) {
    for (auto* effect : object.GetComponentsInChildren<engine::Particles>()) effect->Stop();
}

void RecursionPause(Object& object) {
    for (auto* effect : object.GetComponentsInChildren<engine::Particles>()) effect->Pause();
}

void CustomCrossFade(engine::Animator& animator, const std::string& clip, float seconds) {
    // While one clip fades into another, asking for either leaves that fade running, so repeated
    // calls with the same clip do not start it again.
    if (animator.Current() != clip && animator.Next() != clip) animator.CrossFade(clip, seconds);
}

float GetCrossFadeProgress(const engine::Animator& animator) {
    // The whole part of the time counts finished passes, so 2.25 gives 0.25.
    return animator.IsInTransition() ? glm::fract(animator.NormalizedTime()) : 1;
}

}  // namespace game::VrCodeBase::Extension
