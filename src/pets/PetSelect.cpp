/*
 * Fills one list item from a pet record and turns a click on it into OnBtnClick, the highlight and
 * the removal of the "new" mark. The name colour and the mark's removal go through the PetUI
 * registered in PetManager; without one, both are skipped.
 */
#include "pets/PetSelect.h"

#include <string>

#include "character/PetAttri.h"
#include "config/GlobalConfig.h"
#include "core/ResourceManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "pets/PetManager.h"
#include "pets/PetUI.h"

namespace game {

void PetSelect::Declare(Fields& fields) {
    fields("Icon", Icon);
    fields("Frame", Frame);
    fields("levelText", levelText);
    fields("nameText", nameText);
    fields("HighLight", HighLight);
    fields("newFlalg", newFlalg);
    fields("battleMark", battleMark);
    fields.Action("SetHighLight", [this] { SetHighLight(true); });
}

void PetSelect::Init(const std::shared_ptr<PetAttri>& attri, bool clickable) {
    petSelectAttri = attri;
    levelText->SetText("Lv." + std::to_string(attri->Level));
    nameText->SetText(attri->Name);
    if (const PetUI* view = PetManager::Instance().petUI.Get()) view->PaintName(*nameText, attri->Quality);
    newFlalg->SetActive(attri->newFlag);
    battleMark->SetActive(attri->IsActive == 1);
    ResourceManager::Instance().LoadInto(*Icon, GlobalConfig::PathPetImage + std::to_string(attri->ID));
    ResourceManager::Instance().LoadInto(*Frame,
                                         GlobalConfig::ICON_PETQUALITY + std::to_string(attri->Quality));
    Button* button = GetObject().GetComponent<Button>();
    if (!button) return;
    if (!clickable) {
        // A pooled item may still carry the click of an earlier use.
        button->onClick.RemoveAllListeners();
        return;
    }
    button->onClick.SetListener(*this, [this] {
        if (!petSelectAttri) return;
        // The copy keeps the record for RemoveFlag even if the handler rebinds this item.
        const std::shared_ptr<PetAttri> pet = petSelectAttri;
        if (OnBtnClick) OnBtnClick(pet);
        // Must follow OnBtnClick, because PetUI::PetSelectClick turns off every highlight in the
        // main list.
        SetHighLight(true);
        RemoveFlag(*pet);
    });
}

void PetSelect::RemoveFlag(PetAttri& attri) {
    if (PetUI* view = PetManager::Instance().petUI.Get()) {
        view->RemoveAllFlag(attri, PetManager::Instance().PositionOf(&attri));
    }
}

void PetSelect::SetHighLight(bool active) {
    HighLight->SetActive(active);
}

}  // namespace game
