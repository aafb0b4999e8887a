// The header, and the status tab with its two pages: what the character wears, and their attributes.
// The rules redraw it through UIManager::stateUI. A page is also drawn whenever it opens.
#pragma once

#include <array>
#include <vector>

#include "character/PlayerEquip.h"
#include "core/EngineTypes.h"

namespace game {

class ItemTile;

class StateUI : public Component {
public:
    void Declare(Fields& fields) override;
    void Start() override;

    // The level and the experience, in the header and on the attribute page.
    void UpdateExp();
    void UpdateMoney();
    void UpdateGoldCoin();
    // The attribute page, and all that UpdateExp draws.
    void UpdateStateUI();

private:
    struct SlotView {
        Ref<ItemTile> image;
        Ref<Object> name;  // shown while nothing is worn
        Ref<Button> button;
    };
    static constexpr std::size_t BODY_SLOTS = 8;
    static constexpr std::size_t WHOLE_TOTALS = 13;

    void UpdateMenuState();
    void UpdatePlayerPicture();
    void InitEquipButton();
    void UpdateEquitpUI();
    void UpdateSPRings();

    void StateButtonClick();
    void PlayerPictureButtonClick();
    void StateExpandEquipClick();
    void StateExpandStateInfoClick();
    void OpenSpecialRingsPage();
    void EquipButtonClock(const PlayerEquip::Slot& worn);

    Ref<Button> stateButton;
    Ref<Toggle> childStateToggle;
    Ref<Toggle> childEquipToggle;
    Ref<Object> stateSelect;
    Ref<Object> stateUnSelect;
    Ref<Object> stateExpand;
    Ref<Object> stateExpandEquip;
    Ref<Object> stateExpandStateInfo;

    Ref<Image> playerIcon;
    Ref<Text> dateName;
    Ref<Text> dateLevel;
    Ref<Text> dateCurEXP;
    Ref<Text> dateMaxEXP;
    std::array<Ref<Text>, WHOLE_TOTALS> totalTexts;
    Ref<Text> infoATKSpeed;
    Ref<Text> infoWeight;

    Ref<Image> playerFigure;
    std::array<SlotView, BODY_SLOTS> bodySlots;
    Ref<Button> specialRingsButton;
    Ref<Object> specialRingsDialog;
    std::vector<Ref<Button>> spButton;
    std::vector<Ref<Object>> spTextObject;
    std::vector<Ref<ItemTile>> spImage;

    Ref<Text> menuName;
    Ref<Text> menuLevel;
    Ref<Text> menuCurEXP;
    Ref<Text> menuMaxEXP;
    Ref<Image> menuEXPPicture;
    Ref<Image> playerPicture;
    Ref<Text> menuMoney;
    Ref<Text> menuGoldCoin;
    Ref<Button> playerPictureButton;
    // At the last level there is nothing to count towards, and the notes take the place of the numbers.
    std::vector<Ref<Object>> expNumbers;
    std::vector<Ref<Object>> lastLevelNotes;
};

}  // namespace game
