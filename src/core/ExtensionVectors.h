// Small operations on vectors and colours, turns in the x-z plane, and curves. Angles are in degrees.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/EngineTypes.h"

namespace game::VrCodeBase::Extension {

// The items or components, with "|" between them.
std::string ToSaveString(std::span<const std::string> items);
std::string ToSaveString(Color color);
std::string ToSaveString(Vec2 vector);
std::string ToSaveString(Vec3 vector);

inline Color ToColor(Vec3 vector) {
    return {vector.x, vector.y, vector.z, 1};
}
inline Vec3 ToVector3(Color color) {
    return {color.r, color.g, color.b};
}

[[nodiscard]] inline Vec3 SetX(Vec3 vector, float x) {
    return {x, vector.y, vector.z};
}
[[nodiscard]] inline Vec3 SetY(Vec3 vector, float y) {
    return {vector.x, y, vector.z};
}
[[nodiscard]] inline Vec3 SetZ(Vec3 vector, float z) {
    return {vector.x, vector.y, z};
}
[[nodiscard]] inline Vec3 AddX(Vec3 vector, float x) {
    return SetX(vector, vector.x + x);
}
[[nodiscard]] inline Vec3 AddY(Vec3 vector, float y) {
    return SetY(vector, vector.y + y);
}
[[nodiscard]] inline Vec3 AddZ(Vec3 vector, float z) {
    return SetZ(vector, vector.z + z);
}

// From the x axis towards the z axis.
Vec3 Vector3RotateInXZ(Vec3 dir, float angle);
// These two turn the other way.
Vec3 Vector3RotateInXZ2(Vec3 dir, float angle);
Vec3 PostionRotateInXZ(Vec3 position, Vec3 centre, float angle);
// How far Vector3RotateInXZ2 must turn one unit vector to reach the other, from 0 up to 360.
float GetRotationAngle(Vec3 dir, Vec3 aimDir);

Vec3 CalculateQuadraticBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2);
// The end of each segment, so the start is not among them.
std::vector<Vec3> GetQuadraticBezierCurve(Vec3 start, Vec3 control, Vec3 end, int segments);

}  // namespace game::VrCodeBase::Extension
