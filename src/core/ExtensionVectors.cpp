/*
 * Joins texts and numbers with "|", turns vectors about the y axis and samples quadratic curves.
 * The longer text forms build on the shorter ones, and the turns all end in engine::Pose::Turn,
 * which sees only x and z.
 */
#include "core/ExtensionVectors.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Numbers.h"

namespace game::VrCodeBase::Extension {

std::string ToSaveString(std::span<const std::string> items) {
    return fmt::to_string(fmt::join(items, "|"));
}

std::string ToSaveString(Color color) {
    return ToSaveString(ToVector3(color)) + '|' + engine::FloatText(color.a);
}

std::string ToSaveString(Vec2 vector) {
    return engine::FloatText(vector.x) + '|' + engine::FloatText(vector.y);
}

std::string ToSaveString(Vec3 vector) {
    return ToSaveString(Vec2(vector)) + '|' + engine::FloatText(vector.z);
}

Vec3 Vector3RotateInXZ(Vec3 dir, float angle) {
    const Vec2 turned = engine::Pose::Turn({dir.x, dir.z}, angle);
    return {turned.x, dir.y, turned.y};
}

Vec3 Vector3RotateInXZ2(Vec3 dir, float angle) {
    return Vector3RotateInXZ(dir, -angle);
}

Vec3 PostionRotateInXZ(Vec3 position, Vec3 centre, float angle) {
    // Height is copied from position, as subtracting and adding centre.y could round it.
    return SetY(centre + Vector3RotateInXZ2(position - centre, angle), position.y);
}

float GetRotationAngle(Vec3 dir, Vec3 aimDir) {
    // Rounding can take the product of two unit vectors past 1, which has no arc cosine.
    const float angle = glm::degrees(std::acos(std::clamp(glm::dot(dir, aimDir), -1.0f, 1.0f)));
    // The arc cosine stops at 180, so the sign picks the side: from (1,0,0) to (0,0,1) it is
    // positive and 90 becomes 270, to (0,0,-1) it is negative and 90 stays. Testing for 0 keeps
    // equal directions from giving 360.
    return angle == 0 || dir.x * aimDir.z - dir.z * aimDir.x < 0 ? angle : 360 - angle;
}

Vec3 CalculateQuadraticBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2) {
    const float rest = 1 - t;
    return rest * rest * p0 + 2 * rest * t * p1 + t * t * p2;
}

std::vector<Vec3> GetQuadraticBezierCurve(Vec3 start, Vec3 control, Vec3 end, int segments) {
    std::vector<Vec3> points;
    // Four segments give t = 0.25, 0.5, 0.75 and 1; zero or fewer give no points and no division.
    for (int i = 1; i <= segments; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(segments);
        points.push_back(CalculateQuadraticBezierPoint(t, start, control, end));
    }
    return points;
}

}  // namespace game::VrCodeBase::Extension
