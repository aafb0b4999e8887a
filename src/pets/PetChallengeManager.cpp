/*
 * Keeps, per species id, the game-clock second at which it opens again. RecordPetCountdown writes
 * that second, and the two queries compare it with the current one. InitPetChallenge has to run
 * before entries are used, since it swaps the initial empty map for the one in the save.
 */
#include "pets/PetChallengeManager.h"

#include <spdlog/spdlog.h>

#include "character/SaveDataManager.h"
#include "config/CsvDataMgr.h"
#include "core/TimeManager.h"

namespace game {

namespace {

constexpr std::int64_t SECONDS_PER_MINUTE = 60;

}  // namespace

void PetChallengeManager::InitPetChallenge() {
    petCountdownDict = SaveDataManager::Share(&SaveData::petCountdown);
}

void PetChallengeManager::PullInCountdowns() {
    for (auto& [id, end] : *petCountdownDict) {
        // An entry whose species has no row stays as it is, for there is no cooldown to measure it
        // against.
        if (const PetConfig* row = CsvDataMgr::PetTable.GetPetConfig(id))
            end = TimeManager::Instance().NoLaterThan(end, std::int64_t{row->time} * SECONDS_PER_MINUTE);
    }
}

// A row time of 5 minutes stores now + 300; the product is formed in 64 bits.
bool PetChallengeManager::RecordPetCountdown(int id) {
    const PetConfig* row = CsvDataMgr::PetTable.GetPetConfig(id);
    if (!row) return false;
    const std::int64_t now = TimeManager::Instance().GetCurTimeStamp();
    (*petCountdownDict)[id] = now + std::int64_t{row->time} * SECONDS_PER_MINUTE;
    spdlog::debug("pet {} challenged at {}", id, now);
    return true;
}

bool PetChallengeManager::CheckPetCountdown(int id) const {
    const auto found = petCountdownDict->find(id);
    if (found == petCountdownDict->end()) return true;
    const std::int64_t now = TimeManager::Instance().GetCurTimeStamp();
    spdlog::debug("petCountdown: {} countdown: {}", found->second, now);
    return now >= found->second;
}

// 0 can also mean that the end second is right now; the species is open in both cases.
std::int64_t PetChallengeManager::GetCountdownById(int id) const {
    const auto found = petCountdownDict->find(id);
    if (found == petCountdownDict->end()) return 0;
    return found->second - TimeManager::Instance().GetCurTimeStamp();
}

}  // namespace game
