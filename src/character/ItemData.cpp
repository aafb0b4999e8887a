/*
 * Copies an item, rounding the attack speed of the copy alone: 1.26 gives 1.3.
 */
#include "character/ItemData.h"

#include <cmath>

namespace game {

ItemData ItemData::Copy() const {
    ItemData copy = *this;
    copy.ItemAttackSpeed = static_cast<float>(std::nearbyint(static_cast<double>(ItemAttackSpeed) * 10) / 10);
    return copy;
}

}  // namespace game
