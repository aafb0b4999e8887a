// A position as saves hold it.
#pragma once

#include <string_view>

#include "engine/base/Math.h"

namespace game {

// Three plain floats that convert to and from the engine's vector. A default one is the origin.
struct SerVector3 {
    SerVector3() = default;
    SerVector3(float x, float y, float z) : x(x), y(y), z(z) {}
    explicit SerVector3(engine::Vec3 vector) : SerVector3(vector.x, vector.y, vector.z) {}
    static SerVector3 Zero() { return {}; }

    engine::Vec3 Vector_3() const { return {x, y, z}; }
    void Set(engine::Vec3 vector) { *this = SerVector3(vector); }
    void Set(float newX, float newY, float newZ) { *this = {newX, newY, newZ}; }

    // Compares exactly, without a tolerance, so two positions that differ by a rounding error are
    // unequal.
    bool operator==(const SerVector3&) const = default;

    float x = 0;
    float y = 0;
    float z = 0;

    static constexpr std::string_view TYPE_NAME = "SerVector3";
    // Self can be const or not, so one list of fields serves visitors that read and visitors that
    // write.
    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& visit) {
        visit("x", self.x);
        visit("y", self.y);
        visit("z", self.z);
    }
};

}  // namespace game
