/*
 * Hands this panel to BlessManager as it wakes, then fills in the fixed story; the time left
 * arrives as finished text through ShowTime, which shows it unchanged.
 */
#include "screens/BlessUI.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/BlessManager.h"

namespace game {

void BlessUI::Declare(Fields& fields) {
    fields("MsgText", MsgText);
    fields("IconBtn", IconBtn);
    fields("TipsPanel", TipsPanel);
    fields("TipsPanelTimeText", TipsPanelTimeText);
}

void BlessUI::Awake() {
    BlessManager::Instance().blessUI = this;
    Init();
}

void BlessUI::Init() {
    MsgText->SetText(STORY);
}

void BlessUI::ShowTime(std::string_view text) {
    TipsPanelTimeText->SetText(text);
}

}  // namespace game
