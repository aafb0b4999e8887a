// The feature menu: the last tab, whose entries each open a page or act at once.
//
// A page is a hidden panel that the scene file lists in `settingPages`. Its close button is bound to
// "SettingUI.SettingButtonClick", which leads back to the entries with the tab still marked. An entry whose
// page the scene does not have ("-" in the list) stays hidden.
#pragma once

#include <vector>

#include "core/EngineTypes.h"

namespace game {

class SettingUI : public Component {
public:
    void Declare(Fields& fields) override;
    void Start() override;

    // Closes the entries when they are shown, and otherwise shows them in place of whatever is open.
    void SettingButtonClick();
    void CloseChildrenPage();
    // Closes the boss page, leaving the feature tab unmarked as when no tab is open.
    void CloseBossPage();

private:
    // The order of `chooseButtons`.
    enum class Entry { Exit, OffLine, AD, Market, Lucky, Warehouse, Boss, Intensify, Save };
    // The order of `settingPages`.
    enum class Page { Warehouse, Lucky, Boss, Market, AD, OffLine, Intensify };

    Button& ButtonOf(Entry entry) const;
    void Bind(Entry entry, void (SettingUI::*action)());
    void ShowPage(Page page);
    bool HasPage(Page page) const;

    void OffLinePage();
    void ADPage();
    void MarketPage();
    void LuckyPage();
    void BossPage();
    void WarehousePage();
    void IntensifyPage();
    // The manual save.
    void CunDang();
    void Exit();

    Ref<Button> settingButton;
    Ref<Object> settingSelect;
    Ref<Object> settingUnSelect;
    std::vector<Ref<Object>> settingPages;
    Ref<Object> settingButtonChoose;
    std::vector<Ref<Button>> chooseButtons;
};

}  // namespace game
