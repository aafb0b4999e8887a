// How any screen opens one of the menu scene's shared dialogs. Nothing opens while there is no such panel.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "core/BaseSingleton.h"

namespace game {

class DialogUI;

class DialogManager : public BaseSingleton<DialogManager> {
public:
    // For a tapped slot of one of GlobalConfig's three kinds. Hides the marker of the slot tapped before.
    void ShowCompareDialog(int index, int type, Object* selected);
    // What is worn where this item would go. `refreshAction` may be empty, and runs once it is taken off.
    void showEquipInfoDialog(int itemId, std::function<void()> refreshAction) const;
    void ShowStoreDialog(int itemId) const;
    // Asks for a number from 1 to `count`.
    void OpenSliderItemDialog(int count, std::string_view title, std::function<void(int)> action) const;

    // ---- Fight entry (DialogManagerFight.cpp) ----
    // For the marker that the avatar touched: a spawn point's, or a wild pet's, named by its id.
    void OpenFightDialog(std::string_view markerName) const;
    void OpenPetFightDialog(std::string_view markerName) const;
    // The tool dialogs that raw ore and bless oil open from the bag, and the question about the earnings of
    // the time away (DialogManagerTools.cpp).
    void ShowPurifyDialog() const;
    void ShowBlessOilDialog() const;
    void InitOffLineDialog() const;
    // Whole seconds since the game was left idling, by the game clock, and never below 0.
    static std::int64_t GetOffLineTimeDif();
    // The seconds one wave took while idling; 0 when the save has no such figure.
    static float GetOffLineWave();

    Ref<DialogUI> dialogUI;

private:
    Ref<Object> curSelected;
};

}  // namespace game
