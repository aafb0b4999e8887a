// A rotation in a form that an object stream can carry. Unlike glm, it lists w last.
#pragma once

#include <glm/gtc/quaternion.hpp>

#include <string_view>

namespace game {

struct SerQuaternion {
    SerQuaternion() = default;
    SerQuaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    explicit SerQuaternion(const glm::quat& turn) : SerQuaternion(turn.x, turn.y, turn.z, turn.w) {}
    // All four are 0, which is not the identity.
    static SerQuaternion Zero() { return {}; }

    glm::quat Quaternion_4() const { return {w, x, y, z}; }
    void Set(const glm::quat& turn) { *this = SerQuaternion(turn); }
    void Set(float newX, float newY, float newZ, float newW) { *this = {newX, newY, newZ, newW}; }

    bool operator==(const SerQuaternion&) const = default;

    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    static constexpr std::string_view TYPE_NAME = "SerQuaternion";
    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& visit) {
        visit("x", self.x);
        visit("y", self.y);
        visit("z", self.z);
        visit("w", self.w);
    }
};

}  // namespace game
