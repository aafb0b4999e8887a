// The pairing panel on the pet screen. The selected pet fills the first slot, a click on a fitting partner in
// the pairing list the second, and the confirm button breeds a level-1 child of the species: each of its
// qualifications is drawn around the better parent's, and the parents' average level adds a bonus. Both
// parents leave the list and the child enters it through "PETUPDATE", which saves.
#pragma once

#include <array>
#include <memory>

#include "core/EngineTypes.h"

namespace game {

class PetUI;
struct PetAttri;

class PairngManager : public Component {
public:
    // Chances, per cent, of the child's draw ranges (50, 30, 19, 1).
    static constexpr int NEAR_UPTO = 49, WIDE_UPTO = 79, HIGH_UPTO = 98;

    void Declare(Fields& fields) override;
    void Start() override;

    // Fills the first empty slot, or replaces the second.
    void InitPet(const std::shared_ptr<PetAttri>& pet);
    // Breeds the two slots' pets; nothing happens while a slot is empty or a parent has left the list.
    void OnPairing();
    // One child qualification from the parents' two.
    static int GetAverage(int num1, int num2);
    // The child of two parents, built and not yet handed in.
    static std::shared_ptr<PetAttri> Breed(const PetAttri& father, const PetAttri& mother);
    void ClearSlots() { pairingPetItems = {}; }

    Ref<PetUI> petUI;
    // The parents' cards and, third, a placeholder shown while slot 1 is empty.
    Ref<Object> PairingGroup;
    // The parent of the pairing candidates' items.
    Ref<Object> pairingIconParent;
    Ref<Object> resultPanel;
    std::array<std::shared_ptr<PetAttri>, 2> pairingPetItems;
};

}  // namespace game
