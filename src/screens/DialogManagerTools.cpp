// The tool dialogs and the question about the time away.
#include "character/PlayerDataManager.h"
#include "core/TimeManager.h"
#include "screens/DialogManager.h"
#include "screens/DialogUI.h"

namespace game {

namespace {
constexpr std::size_t WAVE_SECONDS = 2;  // the entry of offLineData with the skills' speed-up
}

void DialogManager::ShowPurifyDialog() const {
    if (dialogUI) dialogUI->ShowPurifyDialog();
}

void DialogManager::ShowBlessOilDialog() const {
    if (dialogUI) dialogUI->ShowBlessOilDialog();
}

void DialogManager::InitOffLineDialog() const {
    if (dialogUI) dialogUI->InitOffLineCheckDialog(GetOffLineTimeDif(), GetOffLineWave());
}

std::int64_t DialogManager::GetOffLineTimeDif() {
    return TimeManager::Instance().GetCurTimeStamp() - PlayerDataManager::Instance().playerData->OffLineTime;
}

float DialogManager::GetOffLineWave() {
    const std::vector<float>& data = PlayerDataManager::Instance().playerData->offLineData;
    return data.size() > WAVE_SECONDS ? data[WAVE_SECONDS] : 0;
}

}  // namespace game
