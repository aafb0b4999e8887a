/*
 * Demangles a type's name and cuts off the namespaces in front.
 */
#include "engine/base/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> plain(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = plain ? plain.get() : type.name();
    // Searching back from the "<" passes over colons in template arguments: "a::B<c::D>" gives
    // "B<c::D>".
    const auto scope = name.rfind(':', name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 1);
}

}  // namespace engine
