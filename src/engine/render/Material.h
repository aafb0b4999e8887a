// How an Image draws instead of its sprite, and the values that it reads when it does. Game code sets the
// values by name, as it would a shader's; the image reads them at each drawing, so a change shows in the next
// frame. Whoever holds the shared pointer keeps the material alive; an image that holds one draws with it.
//
// The two kinds darken the image's rectangle in its colour except for a hole, in the coordinates of the
// image's own object: "_Center" (x, y) is the hole's middle; a round hole has the radius "_Slider", a
// rectangular one the half width "_SliderX" and the half height "_SliderY".
#pragma once

#include <glm/vec4.hpp>

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Material {
public:
    enum class Shader { HoleCircle, HoleRect };

    explicit Material(Shader shader) : shader(shader) {}

    Shader GetShader() const { return shader; }
    // A value never set reads as 0.
    glm::vec4 GetVector(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    void SetVector(std::string_view name, glm::vec4 value) {
        vectors.insert_or_assign(std::string(name), value);
    }
    void SetFloat(std::string_view name, float value) { floats.insert_or_assign(std::string(name), value); }

private:
    Shader shader;
    std::map<std::string, glm::vec4, std::less<>> vectors;
    std::map<std::string, float, std::less<>> floats;
};

// A scene file names the kind: "hole-circle" or "hole-rect". Each field gets a material of its own.
void ParseValue(std::string_view text, std::shared_ptr<Material>& value);

}  // namespace engine
