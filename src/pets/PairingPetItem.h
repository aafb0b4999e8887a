// A pet's card on the pairing panel: used for the two parent slots and for the child on the result panel.
// It is drawn like the pet screen's detail: the name in its quality's colour and a bar under each
// qualification, both taken from the pet screen.
#pragma once

#include <memory>
#include <vector>

#include "core/EngineTypes.h"

namespace game {

struct PetAttri;

class PairingPetItem : public Component {
public:
    void Declare(Fields& fields) override;
    void LoadPetAttri(const PetAttri& pet);

    Ref<Text> nameText;
    Ref<Object> sexIconFemale;
    Ref<Object> sexIconMale;
    Ref<Text> levelText;
    Ref<Image> levelImage;
    Ref<Image> petIcon;
    Ref<Image> PetBG;
    Ref<Text> TextLifeQua, TextAtkQua, TextResistQua, TextDexQua;
    // The bars of body, fight, resistance and dexterity, in that order; a scene may leave them out.
    std::vector<Ref<Image>> qualificationBars;
    // The pet shown; not owned by the card.
    const PetAttri* PairingPet = nullptr;
};

}  // namespace game
