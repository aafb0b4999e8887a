// A plain object that ReferencePool recycles. Giving it back drops the deferred calls made for it.
#pragma once

#include "engine/base/Owner.h"

namespace game {

class IReference : public engine::Owner {
public:
    // Each time it is handed out.
    virtual void use() = 0;
    // Each time it is given back.
    virtual void free() = 0;
};

}  // namespace game
