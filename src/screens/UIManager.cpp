#include "screens/UIManager.h"

namespace game {

namespace {

void SetOpen(bool open, Object* panel, Object* selected, Object* unSelected) {
    if (panel) panel->SetActive(open);
    if (selected) selected->SetActive(open);
    if (unSelected) unSelected->SetActive(!open);
}

}  // namespace

void UIManager::ShowPanel(Object& panel, Object* selected, Object* unSelected) {
    SetOpen(false, curPanel.Get(), curSelected.Get(), curUnSelected.Get());
    curPanel = &panel;
    curSelected = selected;
    curUnSelected = unSelected;
    SetOpen(true, &panel, selected, unSelected);
}

void UIManager::CloseOpenPanel() {
    // A page closed by opening a tab's marker in its place has no selected marker, and is no tab's panel.
    if (!curPanel || !curSelected || !curPanel->IsActive()) return;
    ClosePanel(*curPanel, curSelected.Get(), curUnSelected.Get());
}

void UIManager::ClosePanel(Object& panel, Object* selected, Object* unSelected) {
    SetOpen(false, &panel, selected, unSelected);
}

}  // namespace game
