// Shorthands for placing scene objects, and for working on an object together with all below it, hidden
// or not. Those that return an object return the one they were given, so that calls can be chained.
#pragma once

#include "core/EngineTypes.h"
#include "engine/scene/Object.h"

namespace engine {
class Animator;
class Canvas;
}  // namespace engine

namespace game::VrCodeBase::Extension {

enum class Placement { Position, LocalPosition, EulerAngles, LocalEulerAngles, LocalScale };

// Replaces x (axis 0), y (1) or z (2).
Object& SetAxis(Object& object, Placement placement, int axis, float value);

template <Placement PLACEMENT, int AXIS>
Object& AxisSetter(Object& object, float value) {
    return SetAxis(object, PLACEMENT, AXIS, value);
}

inline constexpr auto SetPositionX = AxisSetter<Placement::Position, 0>;
inline constexpr auto SetPositionY = AxisSetter<Placement::Position, 1>;
inline constexpr auto SetPositionZ = AxisSetter<Placement::Position, 2>;
inline constexpr auto SetLocalPositionX = AxisSetter<Placement::LocalPosition, 0>;
inline constexpr auto SetLocalPositionY = AxisSetter<Placement::LocalPosition, 1>;
inline constexpr auto SetLocalPositionZ = AxisSetter<Placement::LocalPosition, 2>;
inline constexpr auto SetEulerAnglesX = AxisSetter<Placement::EulerAngles, 0>;
inline constexpr auto SetEulerAnglesY = AxisSetter<Placement::EulerAngles, 1>;
inline constexpr auto SetEulerAnglesZ = AxisSetter<Placement::EulerAngles, 2>;
inline constexpr auto SetLocalEulerAnglesX = AxisSetter<Placement::LocalEulerAngles, 0>;
inline constexpr auto SetLocalEulerAnglesY = AxisSetter<Placement::LocalEulerAngles, 1>;
inline constexpr auto SetLocalEulerAnglesZ = AxisSetter<Placement::LocalEulerAngles, 2>;
inline constexpr auto SetScaleX = AxisSetter<Placement::LocalScale, 0>;
inline constexpr auto SetScaleY = AxisSetter<Placement::LocalScale, 1>;
inline constexpr auto SetScaleZ = AxisSetter<Placement::LocalScale, 2>;

Object& RecursionSetScale(Object& object, Vec3 scale, bool recursion);
// Zeroes the position and the angles, within the parent or in the world. The local scale becomes 1.
Object& ResetTransform(Object& object, bool local);
Object& ResetLocalPosition(Object& object);
Object& ResetLocalRotation(Object& object);
Object& ResetLocalScale(Object& object);
Object& SetParentAndReset(Object& object, Object* parent);

// Every object's transform holds a rectangle.
inline engine::Transform& RectTransform(Object& object) {
    return object.transform;
}
// These return the size delta that results.
Vec2 SetSizeDelta(Object& object, Vec2 size);
Vec2 SetSizeDeltaX(Object& object, float x);
Vec2 SetSizeDeltaY(Object& object, float y);
// Scales x and y from the screen's size to the canvas's.
Vec2 ConvertToUIPso(Vec2 point, const engine::Canvas& canvas);
Vec3 ConvertToUIPso(Vec3 point, const engine::Canvas& canvas);

void SetLayer(Object& object, int layer);
void SetActiveOptimize(Object& object, bool active);

template <class T>
T& GetOrAddComponent(Object& object) {
    return object.GetOrAddComponent<T>();
}
template <class T>
T& GetOrAdd(Object& object) {
    return object.GetOrAddComponent<T>();
}
template <class T>
T& GetOrAdd(const Component& sibling) {
    return GetOrAdd<T>(sibling.GetObject());
}

// For every particle effect.
void RecursionPlay(Object& object);
void RecursionStop(Object& object);
void RecursionPause(Object& object);

// Does nothing when the clip is the current or the next one.
void CustomCrossFade(engine::Animator& animator, const std::string& clip, float seconds);
// During a cross-fade, how far the clip that fades out is through its present pass. Otherwise 1.
float GetCrossFadeProgress(const engine::Animator& animator);

}  // namespace game::VrCodeBase::Extension
