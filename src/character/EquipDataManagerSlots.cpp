// Which worn place takes an item. Apart from the rest of the manager, as the save check needs it without
// any of the managers.
#include "character/EquipDataManager.h"
#include "config/GlobalConfig.h"

namespace game {

PlayerEquip::Slot PlayerEquip::*EquipDataManager::SlotFor(int equipType, int id) {
    constexpr int BODY_SLOTS = GlobalConfig::SpecialRingType - GlobalConfig::WeaponType;
    if (equipType >= GlobalConfig::WeaponType && equipType <= GlobalConfig::ShoeType) {
        return PlayerEquip::Slots()[equipType - GlobalConfig::WeaponType];
    }
    if (equipType == GlobalConfig::SpecialRingType && id >= GlobalConfig::SpRing0Attr &&
        id <= GlobalConfig::SpRing5Attr) {
        return PlayerEquip::Slots()[BODY_SLOTS + id - GlobalConfig::SpRing0Attr];
    }
    return nullptr;
}

}  // namespace game
