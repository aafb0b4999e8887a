// The panel switch that every tab goes through, so that at most one tab's panel is open; and the place
// where the main screens leave their address when they start.
#pragma once

#include "core/BaseSingleton.h"

namespace game {

class BossChallengeUI;
class PetUI;
class SettingUI;
class StateUI;

class UIManager : public BaseSingleton<UIManager> {
public:
    // Closes what the last call opened, then opens this. Either marker may be null.
    static void ShowPanel(Object& panel, Object* selected, Object* unSelected);
    // What a tab does when pressed while it is open. The switch goes on remembering it.
    static void ClosePanel(Object& panel, Object* selected, Object* unSelected);
    // Closes the tab's panel that is open, as its tab would, so that what lies under it shows.
    static void CloseOpenPanel();

    Ref<StateUI> stateUI;
    Ref<BossChallengeUI> bossChallengeUI;
    Ref<PetUI> petUI;
    Ref<SettingUI> settingUI;

private:
    static inline Ref<Object> curPanel;
    static inline Ref<Object> curSelected;
    static inline Ref<Object> curUnSelected;
};

}  // namespace game
