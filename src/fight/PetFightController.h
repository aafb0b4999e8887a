// A battle pet's fighter: it strikes the first living one of the list, as every fighter does, and goes back
// to the pets' pool when freed.
#pragma once

#include "fight/FightControllerBase.h"

namespace game {

class PetFightController : public FightControllerBase {
public:
    void free(bool recycleFightEntity) override;

protected:
    std::string_view PoolPath() const override;
};

}  // namespace game
