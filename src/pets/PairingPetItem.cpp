/*
 * Writes one pet's values into the widgets of a card. Declare ties the members to field names and
 * LoadPetAttri writes through them, so they have to be bound before the first load. The card does
 * not follow its pet: a later change shows only after another load.
 */
#include "pets/PairingPetItem.h"

#include <string>

#include "character/PetAttri.h"
#include "config/GlobalConfig.h"
#include "core/ResourceManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "pets/PetAttriManager.h"
#include "pets/PetManager.h"
#include "pets/PetUI.h"

namespace game {

void PairingPetItem::Declare(Fields& fields) {
    fields("nameText", nameText);
    fields("sexIconFemale", sexIconFemale);
    fields("sexIconMale", sexIconMale);
    fields("levelText", levelText);
    fields("levelImage", levelImage);
    fields("petIcon", petIcon);
    fields("PetBG", PetBG);
    fields("TextLifeQua", TextLifeQua);
    fields("TextAtkQua", TextAtkQua);
    fields("TextResistQua", TextResistQua);
    fields("TextDexQua", TextDexQua);
    fields("qualificationBars", qualificationBars);
}

void PairingPetItem::LoadPetAttri(const PetAttri& pet) {
    // Only the address is kept, so the pet must outlive any use of PairingPet.
    PairingPet = &pet;
    nameText->SetText(pet.Name);
    sexIconFemale->SetActive(pet.Sex == GlobalConfig::FEMALE);
    sexIconMale->SetActive(pet.Sex != GlobalConfig::FEMALE);
    levelText->SetText("Lv." + std::to_string(pet.Level));
    // The casts keep the fraction: 25 experience at level 1, where GetMaxEXP gives 50, fills half
    // the bar, while integer division would give 0.
    levelImage->fillAmount =
        static_cast<float>(pet.CurExp) / static_cast<float>(PetAttriManager::GetMaxEXP(pet.Level));
    ResourceManager::Instance().LoadInto(*petIcon, GlobalConfig::PathPetImage + std::to_string(pet.ID));
    ResourceManager::Instance().LoadInto(*PetBG,
                                         GlobalConfig::ICON_PETQUALITYBOTTOM + std::to_string(pet.Quality));
    // This card has always said "强健" where the other screens say "健体".
    TextLifeQua->SetText("强健资质：" + std::to_string(pet.QualificationBody));
    TextAtkQua->SetText("战斗资质：" + std::to_string(pet.QualificationFight));
    TextResistQua->SetText("抵抗资质：" + std::to_string(pet.QualificationResistance));
    TextDexQua->SetText("灵动资质：" + std::to_string(pet.QualificationDexterity));
    PetUI::ShowQualificationBars(qualificationBars, pet);
    // Without a pet screen the name still gets its text but is not painted.
    if (const PetUI* screen = PetManager::Instance().petUI.Get()) screen->PaintName(*nameText, pet.Quality);
}

}  // namespace game
