/*
 * Switches the capture view between its starting state, the pause during a throw and the card of a
 * caught pet. Enabling the component resets the view and binds the capture button, whose clicks
 * then flip its children and have the capture manager reload the balls. That manager is optional:
 * without it the view still switches, but asks for no balls.
 */
#include "pets/UIPetCaptureManager.h"

#include <string>

#include "character/PetAttri.h"
#include "config/CsvDataMgr.h"
#include "config/GlobalConfig.h"
#include "core/ResourceManager.h"
#include "core/Timer.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "pets/CapturePetManager.h"

namespace game {

void UIPetCaptureManager::Declare(Fields& fields) {
    fields("CaptureBtn", CaptureBtn);
    fields("CaptureBallGroup", CaptureBallGroup);
    fields("catchPetResultPanel", catchPetResultPanel);
    fields("petIconBG", petIconBG);
    fields("petIcon", petIcon);
    fields("petISexIcon", petISexIcon);
    fields("petName", petName);
    fields("TextLifeQua", TextLifeQua);
    fields("TextAtkQua", TextAtkQua);
    fields("TextResistQua", TextResistQua);
    fields("TextDexQua", TextDexQua);
    fields("fightPanel", fightPanel);
    fields.Optional("capturePetManager", capturePetManager);
    fields.Action("CloseCatchedPanel", [this] { CloseCatchedPanel(); });
}

void UIPetCaptureManager::Awake() {
    // A manager set through the fields wins, otherwise the one on the same object is taken. This
    // has to be settled before OnEnable, which already asks it for the balls.
    if (!capturePetManager) capturePetManager = GetObject().GetComponent<CapturePetManager>();
}

void UIPetCaptureManager::OnEnable() {
    InitCaptureUI();
}

void UIPetCaptureManager::InitCaptureUI() {
    if (capturePetManager) capturePetManager->LoadPetBall();
    Object& button = CaptureBtn->GetObject();
    // The two states are set outright, not flipped, so child 0 starts hidden and child 1 shown
    // whatever the last showing left behind. A button with fewer than two children is left as it
    // is.
    if (button.ChildCount() >= 2) {
        button.Child(0).SetActive(false);
        button.Child(1).SetActive(true);
    }
    CaptureBallGroup->SetActive(true);
    catchPetResultPanel->SetActive(false);
    CaptureBtn->interactable = true;
    BindCaptureButton();
}

void UIPetCaptureManager::BindCaptureButton() {
    CaptureBtn->onClick.SetListener(*this, [this] { CaptureBtnStateChange(); });
}

void UIPetCaptureManager::CaptureBtnStateChange() {
    if (capturePetManager) capturePetManager->LoadPetBall();
    Object& button = CaptureBtn->GetObject();
    // Each child is flipped by itself, so the pair stays opposite only because InitCaptureUI set
    // it so. The first click shows child 0 and hides child 1, and the second turns them back.
    for (int i = 0; i < button.ChildCount(); ++i) button.Child(i).SetActive(!button.Child(i).IsActive());
}

void UIPetCaptureManager::TempDisableCaptureBtn() {
    CaptureBtn->interactable = false;
    Timer::DelayCallBack(*this, CapturePetManager::THROW_SECONDS, [this](const EventArgs&) {
        // The button is tested again, as it may be gone when the delay ends.
        if (CaptureBtn) CaptureBtn->interactable = true;
    });
}

void UIPetCaptureManager::ShowCatchedPanel(const PetAttri& catchedPet) {
    // The card is filled before it is shown, so that it does not open on the previous pet's texts.
    LoadCatPanelData(catchedPet);
    catchPetResultPanel->SetActive(true);
}

void UIPetCaptureManager::LoadCatPanelData(const PetAttri& catchedPet) {
    // The species row gives the name and the picture; quality, sex and the four qualifications
    // belong to the individual pet. A pet of sex 1 takes its icon from "Icon/Sex/1".
    const PetConfig& row = CsvDataMgr::PetTable.Require(catchedPet.ID);
    ResourceManager& resources = ResourceManager::Instance();
    resources.LoadInto(*petIconBG, GlobalConfig::ICON_PETQUALITYBOTTOM + std::to_string(catchedPet.Quality));
    resources.LoadInto(*petIcon, GlobalConfig::PathPetImage + std::to_string(row.id));
    resources.LoadInto(*petISexIcon, "Icon/Sex/" + std::to_string(catchedPet.Sex));
    petName->SetText(row.name);
    TextLifeQua->SetText("健体资质：" + std::to_string(catchedPet.QualificationBody));
    TextAtkQua->SetText("战斗资质：" + std::to_string(catchedPet.QualificationFight));
    TextResistQua->SetText("抵抗资质：" + std::to_string(catchedPet.QualificationResistance));
    TextDexQua->SetText("灵动资质：" + std::to_string(catchedPet.QualificationDexterity));
}

void UIPetCaptureManager::CloseCatchedPanel() {
    catchPetResultPanel->SetActive(false);
    if (fightPanel) fightPanel->SetActive(false);
}

}  // namespace game
