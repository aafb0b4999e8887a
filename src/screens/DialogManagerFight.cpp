/*
 * Turns the name of the touched marker into the number by which DialogUI looks up a spawn point or
 * a pet.
 */
#include "core/ParseToolText.h"
#include "screens/DialogManager.h"
#include "screens/DialogUI.h"

namespace game {

void DialogManager::OpenFightDialog(std::string_view markerName) const {
    if (dialogUI) dialogUI->StartToFight(ParseTool::StringToInt(markerName));
}

void DialogManager::OpenPetFightDialog(std::string_view markerName) const {
    if (dialogUI) dialogUI->StartToFightPet(ParseTool::StringToInt(markerName));
}

}  // namespace game
