/*
 * Ties one row's two toggles to the online and offline filters of its item, with the name button
 * moving both together.
 */
#include "fight/Pickup.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "fight/LuckyDogManager.h"

namespace game {

void Pickup::Declare(Fields& fields) {
    fields("pickNameButton", pickNameButton);
    fields("pickNameText", pickNameText);
    fields("pickToggleOnline", pickToggleOnline);
    fields("pickToggleOffline", pickToggleOffline);
}

void Pickup::Init(const std::string& name, int id, bool isOnline, bool isOffline) {
    itemId = id;
    pickNameText->SetText(name);
    pickNameButton->onClick.SetListener(*this, [this] { NameClick(); });
    // The id is captured by value, so each listener writes the filter of the item it was bound
    // for.
    pickToggleOnline->onValueChanged.SetListener(
        *this, [id](bool on) { LuckyDogManager::Instance().SetOnlineFilter(id, on); });
    pickToggleOffline->onValueChanged.SetListener(
        *this, [id](bool on) { LuckyDogManager::Instance().SetOfflineFilter(id, on); });
    pickToggleOnline->SetOn(isOnline);
    pickToggleOffline->SetOn(isOffline);
}

void Pickup::NameClick() {
    // With one on and one off this is false, so both turn on.
    const bool both = pickToggleOnline->IsOn() && pickToggleOffline->IsOn();
    pickToggleOnline->SetOn(!both);
    pickToggleOffline->SetOn(!both);
    auto& manager = LuckyDogManager::Instance();
    // Written outright from the toggles' state, so the filters do not depend on SetOn reaching the
    // listeners.
    manager.SetOnlineFilter(itemId, pickToggleOnline->IsOn());
    manager.SetOfflineFilter(itemId, pickToggleOffline->IsOn());
}

}  // namespace game
