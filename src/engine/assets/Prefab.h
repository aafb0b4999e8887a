// A scene or prefab file once read: the plan of an object and all below it, with the prefabs that it
// names already filled in. ARCHITECTURE.md describes the format.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Where something was written. The file's name lives as long as the Assets.
struct Source {
    std::string_view file;
    int line = 0;
};

class AssetError : public std::runtime_error {
public:
    AssetError(const Source& source, const std::string& problem)
        : std::runtime_error(std::string(source.file) + ":" + std::to_string(source.line) + ": " + problem) {}
};

struct Prefab {
    struct Attribute {
        std::string name;
        std::string value;
        Source source;
    };
    struct ComponentPlan {
        std::string type;
        std::vector<Attribute> attributes;
        Source source;
    };

    std::vector<Attribute> attributes;
    std::vector<ComponentPlan> components;
    std::vector<std::shared_ptr<const Prefab>> children;
};

}  // namespace engine
