// The tool dialogs and the question about the time away.
#include <algorithm>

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

// A clock moved back since the idle start gives no time away rather than less than none.
std::int64_t DialogManager::GetOffLineTimeDif() {
    return std::max<std::int64_t>(
        0, TimeManager::Instance().GetCurTimeStamp() - PlayerDataManager::Instance().playerData->OffLineTime);
}

float DialogManager::GetOffLineWave() {
    const std::vector<float>& data = PlayerDataManager::Instance().playerData->offLineData;
    return data.size() > WAVE_SECONDS ? data[WAVE_SECONDS] : 0;
}

}  // namespace game
