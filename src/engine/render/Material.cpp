/*
 * Looks up a material's values by name and makes a new Material from a scene file's word; the
 * maps' std::less<> lets a string_view search without a string being built.
 */
#include "engine/render/Material.h"

#include "engine/scene/Fields.h"

namespace engine {

glm::vec4 Material::GetVector(std::string_view name) const {
    const auto found = vectors.find(name);
    return found == vectors.end() ? glm::vec4(0) : found->second;
}

float Material::GetFloat(std::string_view name) const {
    const auto found = floats.find(name);
    return found == floats.end() ? 0.0f : found->second;
}

void ParseValue(std::string_view text, std::shared_ptr<Material>& value) {
    const int kind = ParseChoice(text, {"hole-circle", "hole-rect"});
    value = std::make_shared<Material>(kind == 0 ? Material::Shader::HoleCircle : Material::Shader::HoleRect);
}

}  // namespace engine
