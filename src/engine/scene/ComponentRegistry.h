// The components that scene files may name, each under its class name.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/base/Service.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Component.h"

namespace engine {

class ComponentRegistry : public Service<ComponentRegistry> {
public:
    template <class... Types>
    void Add() {
        (makers.emplace(TypeName(typeid(Types)), &Make<Types>), ...);
    }

    // Null for an unknown name.
    std::unique_ptr<Component> Create(std::string_view name) const {
        const auto found = makers.find(name);
        return found == makers.end() ? nullptr : found->second();
    }

private:
    template <class T>
    static std::unique_ptr<Component> Make() {
        return Component::Make<T>();
    }

    std::map<std::string, std::unique_ptr<Component> (*)(), std::less<>> makers;
};

}  // namespace engine
