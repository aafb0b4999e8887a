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

void UIManager::ClosePanel(Object& panel, Object* selected, Object* unSelected) {
    SetOpen(false, &panel, selected, unSelected);
}

}  // namespace game
