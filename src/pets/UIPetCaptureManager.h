// The view of the capture module: the ball buttons' group, the capture button with its two state children,
// and the caught-pet card. Closing the card also hides the fight panel, whose pet fight is over by then.
#pragma once

#include "core/EngineTypes.h"
#include "core/EventArgs.h"

namespace game {

class CapturePetManager;
struct PetAttri;

class UIPetCaptureManager : public Component {
public:
    void Declare(Fields& fields) override;
    void Awake() override;
    void OnEnable() override;

    void InitCaptureUI();
    // Reloads the balls and flips the two state children of the capture button.
    void CaptureBtnStateChange();
    // The capture button rests for the length of a throw.
    void TempDisableCaptureBtn();
    void ShowCatchedPanel(const PetAttri& catchedPet);
    void LoadCatPanelData(const PetAttri& catchedPet);
    // The capture button's one action.
    void BindCaptureButton();
    // The card's close: hides it and the fight panel.
    void CloseCatchedPanel();

    Ref<Button> CaptureBtn;
    Ref<Object> CaptureBallGroup;
    Ref<Object> catchPetResultPanel;
    Ref<Image> petIconBG;
    Ref<Image> petIcon;
    Ref<Image> petISexIcon;
    Ref<Text> petName;
    Ref<Text> TextLifeQua;
    Ref<Text> TextAtkQua;
    Ref<Text> TextResistQua;
    Ref<Text> TextDexQua;
    Ref<Object> fightPanel;
    Ref<CapturePetManager> capturePetManager;
};

}  // namespace game
