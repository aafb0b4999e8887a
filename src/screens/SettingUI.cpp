/*
 * Runs a menu whose entries each swap it for a page, save, or quit. Buttons and pages are found by
 * the place of their enum value in a list from the scene, so list and enum must keep the same
 * order. A page entry shows its panel through ShowPage, and several then have the manager
 * concerned fill it. SettingButtonClick serves the tab as well as the pages' way back, and works
 * out anew which entries may be seen.
 */
#include "screens/SettingUI.h"

#include "character/BagItemManager.h"
#include "character/EquipDataManager.h"
#include "character/IntensifyManager.h"
#include "character/PlayerDataManager.h"
#include "character/WarehouseDataManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "fight/BossChallengeUI.h"
#include "fight/FightManagerBase.h"
#include "online/CoinAndOffLineManager.h"
#include "online/GameCenter.h"
#include "online/GameSaveManager.h"
#include "screens/MessageManager.h"
#include "screens/UIManager.h"

namespace game {

void SettingUI::Declare(Fields& fields) {
    fields("settingButton", settingButton);
    fields("settingSelect", settingSelect);
    fields("settingUnSelect", settingUnSelect);
    fields("settingPages", settingPages);
    fields("settingButtonChoose", settingButtonChoose);
    fields("chooseButtons", chooseButtons);
    fields.Action("SettingButtonClick", [this] { SettingButtonClick(); });
}

// Binds all nine entries, so the scene must list a button for each, even for those that
// SettingButtonClick later hides.
void SettingUI::Start() {
    UIManager::Instance().settingUI = this;
    Bind(Entry::OffLine, &SettingUI::OffLinePage);
    Bind(Entry::AD, &SettingUI::ADPage);
    Bind(Entry::Market, &SettingUI::MarketPage);
    Bind(Entry::Lucky, &SettingUI::LuckyPage);
    Bind(Entry::Boss, &SettingUI::BossPage);
    Bind(Entry::Warehouse, &SettingUI::WarehousePage);
    Bind(Entry::Intensify, &SettingUI::IntensifyPage);
    Bind(Entry::Save, &SettingUI::CunDang);
    Bind(Entry::Exit, &SettingUI::Exit);
    settingButton->onClick.SetListener(*this, [this] { SettingButtonClick(); });
}

void SettingUI::SettingButtonClick() {
    if (settingButtonChoose->IsActive()) {
        CloseChildrenPage();
    } else {
        // ShowPage passes the same two marks, which is why the tab stays marked while menu and
        // pages replace each other.
        UIManager::ShowPanel(*settingButtonChoose, settingSelect.Get(), settingUnSelect.Get());
    }

    // Wearing the ring of carrying once opens the warehouse for good.
    const bool hasWarehouse = EquipDataManager::Instance().GetEuipAttrByTypeAndId(
                                  GlobalConfig::SpecialRingType, GlobalConfig::SpRing0Attr) != nullptr;
    ButtonOf(Entry::Warehouse).GetObject().SetActive(hasWarehouse);
    // Idling goes on from an ordinary fight only.
    const bool normalFight =
        FightManagerBase::mFightLogic && FightManagerBase::mFightType == FightType::Normal;
    // Needs both the fight and the page: during any other type of fight the entry is hidden even
    // though its page exists.
    ButtonOf(Entry::OffLine).GetObject().SetActive(normalFight && HasPage(Page::OffLine));
    ButtonOf(Entry::AD).GetObject().SetActive(HasPage(Page::AD));
    ButtonOf(Entry::Market).GetObject().SetActive(HasPage(Page::Market));
    if (hasWarehouse) {
        auto& player = PlayerDataManager::Instance();
        // The limit is brought up to date before UpdateBagWeight runs below.
        player.maxWeight = player.ComputeMaxWeight();
    }
    BagItemManager::Instance().UpdateBagWeight();
}

void SettingUI::CloseChildrenPage() {
    UIManager::ClosePanel(*settingButtonChoose, settingSelect.Get(), settingUnSelect.Get());
}

// Entry and Page number the same features differently: Warehouse is 5 among the buttons but 0
// among the pages, so one must not be used for the other. A list that is too short makes `at`
// throw.
Button& SettingUI::ButtonOf(Entry entry) const {
    return *chooseButtons.at(static_cast<std::size_t>(entry));
}

void SettingUI::Bind(Entry entry, void (SettingUI::*action)()) {
    ButtonOf(entry).onClick.SetListener(*this, [this, action] { (this->*action)(); });
}

// An empty place in the list means no page. The place itself must remain, or the pages after it
// would shift and `at` could throw for the last.
bool SettingUI::HasPage(Page page) const {
    return static_cast<bool>(settingPages.at(static_cast<std::size_t>(page)));
}

// The page must exist, as it is used without a test. OffLine, AD and Market are covered by
// SettingButtonClick, which hides their entries when HasPage says no; the other pages have to be
// in the scene.
void SettingUI::ShowPage(Page page) {
    UIManager::ShowPanel(*settingPages.at(static_cast<std::size_t>(page)), settingSelect.Get(),
                         settingUnSelect.Get());
}

void SettingUI::OffLinePage() {
    ShowPage(Page::OffLine);
    CoinAndOffLineManager::Instance().OpenOffLinePage();
}

void SettingUI::ADPage() {
    ShowPage(Page::AD);
    CoinAndOffLineManager::Instance().OpenGoldCoinPage();
}

void SettingUI::MarketPage() {
    ShowPage(Page::Market);
}

void SettingUI::LuckyPage() {
    ShowPage(Page::Lucky);
}

void SettingUI::BossPage() {
    ShowPage(Page::Boss);
    // The page can be shown before a boss view has been registered, and then the check is left
    // out.
    if (auto& bosses = UIManager::Instance().bossChallengeUI)
        bosses->CheckSRingsResult(GlobalConfig::SpRing1Attr);
}

void SettingUI::CloseBossPage() {
    UIManager::ClosePanel(*settingPages.at(static_cast<std::size_t>(Page::Boss)), settingSelect.Get(),
                          settingUnSelect.Get());
}

void SettingUI::WarehousePage() {
    ShowPage(Page::Warehouse);
    auto& warehouse = WarehouseDataManager::Instance();
    warehouse.UpdateBagItem();
    warehouse.UpdateWareItem();
}

void SettingUI::IntensifyPage() {
    ShowPage(Page::Intensify);
    IntensifyManager::Instance().OpenPage();
}

// The outcome comes through the callback, and only there is a notice chosen. The pop-up is given
// the save button, which therefore cannot start another save until the box closes.
void SettingUI::CunDang() {
    GameSaveManager::Instance().NormalSave(*this, [this](bool written) {
        // A character without a level or a name is not saved, and that is no failure to speak of.
        if (written) {
            MessageManager::DialogMessage("存档成功！", ButtonOf(Entry::Save));
        } else if (GameSaveManager::MaySave()) {
            MessageManager::DialogMessage(GameSaveManager::FAILED_NOTICE, ButtonOf(Entry::Save));
        }
    });
}

void SettingUI::Exit() {
    GameCenter::Instance().SaveAndQuit();
}

}  // namespace game
