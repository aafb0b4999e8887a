// The fourteen equipment slots. A slot has no record until something is first worn in it.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "character/PlayerEquipAttr.h"

namespace game {

// The item types of equipment.
enum class BodyEquipType {
    // The others count up from here, so Shose is 17 and SpecialRings is 18.
    Weapon = 10,
    Clothes,
    Helmet,
    Nacklace,
    Bracelet,
    Ring,
    Belt,
    Shose,
    SpecialRings
};

// Copying this copies the slots, but each copied record still shares its item record with the
// original.
struct PlayerEquip {
    using Slot = std::optional<PlayerEquipAttr>;

    // The body slots by rising item type, then the special rings by rising item id.
    static constexpr std::array<Slot PlayerEquip::*, 14> Slots() {
        // The first eight entries follow BodyEquipType, so a body type less 10 is its index: Belt
        // is 16 and stands at 6. The special rings begin at 8. The array's length is fixed, and an
        // entry left out would be a null member pointer.
        return {&PlayerEquip::weaponAttr,   &PlayerEquip::clothesAttr,  &PlayerEquip::helmetAttr,
                &PlayerEquip::necklaceAttr, &PlayerEquip::braceletAttr, &PlayerEquip::ringAttr,
                &PlayerEquip::beltAttr,     &PlayerEquip::shoesAttr,    &PlayerEquip::spRing0Attr,
                &PlayerEquip::spRing1Attr,  &PlayerEquip::spRing2Attr,  &PlayerEquip::spRing3Attr,
                &PlayerEquip::spRing4Attr,  &PlayerEquip::spRing5Attr};
    }

    Slot weaponAttr;
    Slot clothesAttr;
    Slot helmetAttr;
    Slot necklaceAttr;
    Slot braceletAttr;
    Slot ringAttr;
    Slot beltAttr;
    Slot shoesAttr;
    // The six special rings have one item type between them, so the type alone does not tell which
    // of these slots a ring belongs in.
    Slot spRing0Attr;
    Slot spRing1Attr;
    Slot spRing2Attr;
    Slot spRing3Attr;
    Slot spRing4Attr;
    Slot spRing5Attr;

    static constexpr std::string_view TYPE_NAME = "PlayerEquip";
    // A new slot has to be added here as well as to Slots; neither list follows from the other.
    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& visit) {
        visit("weaponAttr", self.weaponAttr);
        visit("clothesAttr", self.clothesAttr);
        visit("helmetAttr", self.helmetAttr);
        visit("necklaceAttr", self.necklaceAttr);
        visit("braceletAttr", self.braceletAttr);
        visit("ringAttr", self.ringAttr);
        visit("beltAttr", self.beltAttr);
        visit("shoesAttr", self.shoesAttr);
        visit("spRing0Attr", self.spRing0Attr);
        visit("spRing1Attr", self.spRing1Attr);
        visit("spRing2Attr", self.spRing2Attr);
        visit("spRing3Attr", self.spRing3Attr);
        visit("spRing4Attr", self.spRing4Attr);
        visit("spRing5Attr", self.spRing5Attr);
    }
};

}  // namespace game
