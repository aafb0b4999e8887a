#include "world/PetCountdown.h"

#include "character/SaveDataManager.h"
#include "config/CsvDataMgr.h"
#include "core/TimeManager.h"
#include "engine/scene/Object.h"

namespace game::PetCountdown {

namespace {

std::map<int, std::int64_t>& Stamps() {
    return SaveDataManager::Instance().saveData->petCountdown;
}

}  // namespace

bool CheckPetCountdown(int id) {
    const auto found = Stamps().find(id);
    return found == Stamps().end() || TimeManager::Instance().GetCurTimeStamp() >= found->second;
}

std::int64_t GetCountdownById(int id) {
    const auto found = Stamps().find(id);
    return found == Stamps().end() ? 0 : found->second - TimeManager::Instance().GetCurTimeStamp();
}

bool RecordPetCountdown(int id) {
    const PetConfig* row = CsvDataMgr::PetTable.GetPetConfig(id);
    if (!row) return false;
    Stamps()[id] = TimeManager::Instance().GetCurTimeStamp() + std::int64_t{row->time} * 60;
    return true;
}

}  // namespace game::PetCountdown
