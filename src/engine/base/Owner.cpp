/*
 * Words the exception for an empty Ref, naming the pointer type used.
 */
#include "engine/base/Owner.h"

#include <stdexcept>

#include "engine/base/TypeName.h"

namespace engine {

void ThrowEmptyRef(const std::type_info& type) {
    throw std::logic_error("used a " + TypeName(type) + " that is unset or destroyed");
}

}  // namespace engine
