/*
 * Draws the player's figures in two places, the menu that is always filled and a panel with an
 * equipment page and a state page. Data is read from the managers whenever an Update method runs;
 * apart from the gold balance, nothing here listens for changes, so whoever changes a value must
 * call the matching method. Tables at the top tie scene field names to slots and totals, so that
 * loops can declare and fill them. The place in PlayerEquip::Slots is the shared index: body slots
 * come first, special rings after them.
 */
#include "screens/StateUI.h"

#include <fmt/core.h>

#include "character/CurrencyManager.h"
#include "character/EquipDataManager.h"
#include "character/PlayerDataManager.h"
#include "character/UserAttriManager.h"
#include "config/CsvDataMgr.h"
#include "core/ParseTool.h"
#include "core/ResourceManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "screens/DialogManager.h"
#include "screens/ItemTile.h"
#include "screens/UIManager.h"

namespace game {

namespace {

// The scene's names for the three parts of one body slot. A row's position is its slot index, so a
// row out of order would show one slot's item in another's place.
struct SlotFields {
    std::string_view image;
    std::string_view name;
    std::string_view button;
};

// In the order of PlayerEquip::Slots.
constexpr SlotFields SLOT_FIELDS[] = {
    {"weaponImage", "weaponName", "weaponButton"},
    {"clothesImage", "clothesName", "clothesButton"},
    {"helmetImage", "helmetName", "helmetButton"},
    {"necklaceImage", "necklaceName", "necklaceButton"},
    {"braceletImage", "braceletName", "braceletButton"},
    {"ringImage", "ringName", "ringButton"},
    {"beltImage", "beltName", "beltButton"},
    {"shoseImage", "shoseName", "shoseButton"},
};

// Pairs a text with the total it shows, by pointer to member, so one loop can fill them all. It
// takes only int totals, which is why the attack speed is written separately.
struct TotalField {
    std::string_view name;
    int UserAttri::*total;
};

// Declare and UpdateStateUI both index this table, so rows may change places freely, but their
// number must stay WHOLE_TOTALS.
constexpr TotalField TOTAL_FIELDS[] = {
    {"dateHP", &UserAttri::MaxHP},
    {"dateMP", &UserAttri::MaxMP},
    {"infoMinATK", &UserAttri::MinATK},
    {"infoMaxATK", &UserAttri::MaxATK},
    {"infoMinMagic", &UserAttri::MinMagic},
    {"infoMaxMagic", &UserAttri::MaxMagic},
    {"infoMinAdDEF", &UserAttri::MinAdDefence},
    {"infoMaxAdDEF", &UserAttri::MaxAdDefence},
    {"infoMinApDEF", &UserAttri::MinApDefence},
    {"infoMaxApDEF", &UserAttri::MaxApDefence},
    {"infoLuck", &UserAttri::Luck},
    {"infoAccurate", &UserAttri::Accurate},
    {"infoAgility", &UserAttri::Agility},
};

// The player data must be loaded before the first call, as the pointer is followed without a test.
const PlayerData& Player() {
    return *PlayerDataManager::Instance().playerData;
}

// By its place in PlayerEquip::Slots.
const PlayerEquip::Slot& Worn(std::size_t index) {
    // The leading star binds before `.*`: the equipment is dereferenced first and the slot picked
    // from it. The result refers to the slot itself, not to a copy of it.
    return *EquipDataManager::Instance().playerEquip.*PlayerEquip::Slots().at(index);
}

// A slot is free when it holds nothing or holds an empty item; both show the placeholder. The
// table is searched only for a real item, and a hidden tile keeps its former picture until it is
// next filled.
void DrawSlot(const PlayerEquip::Slot& worn, ItemTile& tile, Object& placeholder) {
    const bool occupied = worn && worn->IsNotEmpty();
    placeholder.SetActive(!occupied);
    tile.GetObject().SetActive(occupied);
    if (occupied) tile.Show(CsvDataMgr::EquipTable.Require(worn->ItemId));
}

}  // namespace

void StateUI::Declare(Fields& fields) {
    fields("stateButton", stateButton);
    fields("childStateToggle", childStateToggle);
    fields("childEquipToggle", childEquipToggle);
    fields("stateSelect", stateSelect);
    fields("stateUnSelect", stateUnSelect);
    fields("stateExpand", stateExpand);
    fields("stateExpandEquip", stateExpandEquip);
    fields("stateExpandStateInfo", stateExpandStateInfo);
    fields.Action("StateButtonClick", [this] { StateButtonClick(); });

    fields("playerIcon", playerIcon);
    fields("dateName", dateName);
    fields("dateLevel", dateLevel);
    fields("dateCurEXP", dateCurEXP);
    fields("dateMaxEXP", dateMaxEXP);
    // With fewer rows the loop would read past the table, and with more the extra ones would never
    // be declared.
    static_assert(std::size(TOTAL_FIELDS) == WHOLE_TOTALS);
    for (std::size_t i = 0; i < WHOLE_TOTALS; ++i) fields(TOTAL_FIELDS[i].name, totalTexts[i]);
    fields("infoATKSpeed", infoATKSpeed);
    fields("infoWeight", infoWeight);

    fields("playerFigure", playerFigure);
    static_assert(std::size(SLOT_FIELDS) == BODY_SLOTS);
    for (std::size_t i = 0; i < BODY_SLOTS; ++i) {
        fields(SLOT_FIELDS[i].image, bodySlots[i].image);
        fields(SLOT_FIELDS[i].name, bodySlots[i].name);
        fields(SLOT_FIELDS[i].button, bodySlots[i].button);
    }
    fields("specialRingsButton", specialRingsButton);
    fields("specialRingsDialog", specialRingsDialog);
    fields("spButton", spButton);
    fields("spTextObject", spTextObject);
    fields("spImage", spImage);

    fields("menuName", menuName);
    fields("menuLevel", menuLevel);
    fields("menuCurEXP", menuCurEXP);
    fields("menuMaxEXP", menuMaxEXP);
    fields("menuEXPPicture", menuEXPPicture);
    fields("playerPicture", playerPicture);
    fields("menuMoney", menuMoney);
    fields("menuGoldCoin", menuGoldCoin);
    fields("playerPictureButton", playerPictureButton);
    fields("expNumbers", expNumbers);
    fields("lastLevelNotes", lastLevelNotes);
}

void StateUI::Start() {
    stateButton->onClick.SetListener(*this, [this] { StateButtonClick(); });
    // Only the toggle that goes on acts. Its partner going off is ignored, so a change of page is
    // handled once.
    childStateToggle->onValueChanged.SetListener(*this, [this](bool on) {
        if (on) StateExpandStateInfoClick();
    });
    childEquipToggle->onValueChanged.SetListener(*this, [this](bool on) {
        if (on) StateExpandEquipClick();
    });
    UpdateMenuState();
    // The event reports later changes only; the first balance was drawn by UpdateMenuState above.
    CurrencyManager::balanceChanged.AddListener(*this, [this] { UpdateGoldCoin(); });
    InitEquipButton();
    StateExpandEquipClick();
    UIManager::Instance().stateUI = this;
    playerPictureButton->onClick.SetListener(*this, [this] { PlayerPictureButtonClick(); });
}

void StateUI::UpdateExp() {
    const int maxEXP = PlayerDataManager::Instance().maxEXP;
    const PlayerData& player = Player();
    menuLevel->SetText(std::to_string(player.Level));
    menuCurEXP->SetText(ParseTool::FormatNumber(player.CurEXP));
    menuMaxEXP->SetText(ParseTool::FormatNumber(maxEXP));
    // Copied from the menu's texts, so that both places show the same formatted number.
    dateCurEXP->SetText(menuCurEXP->GetText());
    dateMaxEXP->SetText(menuMaxEXP->GetText());

    const bool last = player.Level >= GlobalConfig::MAX_LEVEL;
    for (const auto& numbers : expNumbers) numbers->SetActive(!last);
    for (const auto& note : lastLevelNotes) note->SetActive(last);
    // With 30 of 120 points the bar is a quarter full. The casts keep the fraction, which int
    // division would cut to 0, and the lower bound of 1 avoids dividing by a maximum of 0.
    const float fill = static_cast<float>(player.CurEXP) / static_cast<float>(std::max(maxEXP, 1));
    // At the last level there is nothing left to fill, so the bar is full whatever the points, and
    // the notes stand in for the numbers.
    menuEXPPicture->fillAmount = last ? 1 : fill;
}

void StateUI::UpdateMoney() {
    menuMoney->SetText(ParseTool::FormatNumber(Player().Money));
}

void StateUI::UpdateGoldCoin() {
    menuGoldCoin->SetText(std::to_string(CurrencyManager::LocalYuanBaoCount));
}

void StateUI::UpdateStateUI() {
    UpdateExp();
    // Relies on UpdateExp having just written the menu's level.
    dateLevel->SetText(menuLevel->GetText());
    dateName->SetText(Player().Name);
    const UserAttri& totals = UserAttriManager::Instance().userAttri;
    for (std::size_t i = 0; i < WHOLE_TOTALS; ++i)
        totalTexts[i]->SetText(std::to_string(totals.*TOTAL_FIELDS[i].total));
    infoATKSpeed->SetText(engine::FloatText(totals.AttackSpeed));
    infoWeight->SetText(std::to_string(PlayerDataManager::Instance().GetCharactorMaxWeight()));
}

void StateUI::UpdateMenuState() {
    menuName->SetText(Player().Name);
    UpdateExp();
    UpdateMoney();
    UpdateGoldCoin();
    UpdatePlayerPicture();
}

// The player's Sex is the last part of the resource path, so each value needs a picture in both
// folders. The menu and the state page share the head.
void StateUI::UpdatePlayerPicture() {
    auto& resources = ResourceManager::Instance();
    const std::string head = fmt::format("Icon/PlayerHeadIcon/{}", Player().Sex);
    resources.LoadInto(*playerPicture, head);
    resources.LoadInto(*playerIcon, head);
    resources.LoadInto(*playerFigure, fmt::format("Icon/Figure/{}", Player().Sex));
}

void StateUI::InitEquipButton() {
    specialRingsButton->onClick.SetListener(*this, [this] { OpenSpecialRingsPage(); });
    for (std::size_t i = 0; i < PlayerEquip::Slots().size(); ++i) {
        // There are eight body slots, so index 7 is the last of them, 8 is the first special
        // ring's button and 9 the second. `spButton` must have a button for each remaining slot,
        // or `at` throws.
        Button& button = i < BODY_SLOTS ? *bodySlots[i].button : *spButton.at(i - BODY_SLOTS);
        // The index is captured, not the item, so a click opens what is worn at that moment.
        button.onClick.SetListener(*this, [this, i] { EquipButtonClock(Worn(i)); });
    }
}

void StateUI::UpdateEquitpUI() {
    for (std::size_t i = 0; i < BODY_SLOTS; ++i) DrawSlot(Worn(i), *bodySlots[i].image, *bodySlots[i].name);
}

// `spImage` sets how many rings are drawn; `spTextObject` needs at least as many entries, and so
// does PlayerEquip::Slots beyond the body slots.
void StateUI::UpdateSPRings() {
    for (std::size_t i = 0; i < spImage.size(); ++i)
        DrawSlot(Worn(BODY_SLOTS + i), *spImage[i], *spTextObject.at(i));
}

void StateUI::StateButtonClick() {
    if (stateExpand->IsActive())
        return UIManager::ClosePanel(*stateExpand, stateSelect.Get(), stateUnSelect.Get());
    // The page about to be seen is refreshed before the panel opens, since changes made while it
    // was closed may not have been drawn. The toggle tells which page that is.
    if (childEquipToggle->IsOn()) {
        UpdateEquitpUI();
    } else {
        UpdateStateUI();
    }
    UIManager::ShowPanel(*stateExpand, stateSelect.Get(), stateUnSelect.Get());
}

// Leads to the state page. From the equipment page it only turns over, with the panel closed it
// opens it, and with the state page already showing it closes the panel.
void StateUI::PlayerPictureButtonClick() {
    // Read before SetOn, which can change the toggles and with them the answer.
    const bool onlyTurnsThePage = stateExpand->IsActive() && childEquipToggle->IsOn();
    childStateToggle->SetOn(true);
    if (!onlyTurnsThePage) StateButtonClick();
}

void StateUI::StateExpandEquipClick() {
    stateExpandEquip->SetActive(true);
    stateExpandStateInfo->SetActive(false);
    UpdateEquitpUI();
}

void StateUI::StateExpandStateInfoClick() {
    stateExpandStateInfo->SetActive(true);
    stateExpandEquip->SetActive(false);
    UpdateStateUI();
}

void StateUI::OpenSpecialRingsPage() {
    specialRingsDialog->SetActive(true);
    UpdateSPRings();
}

// Does nothing for an empty slot, an item without data, or an id below 10000; 10000 itself passes.
void StateUI::EquipButtonClock(const PlayerEquip::Slot& worn) {
    constexpr int FIRST_EQUIPMENT = 10000;
    if (!worn || !worn->ItemData || worn->ItemId < FIRST_EQUIPMENT) return;
    // The id decides what to redraw after the dialog acts: ids below SpRing0Attr belong to the
    // body slots, and those from it upwards to the special rings.
    const auto refresh =
        worn->ItemId < GlobalConfig::SpRing0Attr ? &StateUI::UpdateEquitpUI : &StateUI::UpdateSPRings;
    // The dialog may call back after this screen has gone, so it gets a Ref that is tested first.
    // The slot is not captured, only its id is passed on.
    DialogManager::Instance().showEquipInfoDialog(worn->ItemId, [screen = Ref(this), refresh] {
        if (screen) (*screen.*refresh)();
    });
}

}  // namespace game
