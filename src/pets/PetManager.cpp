/*
 * Runs the player's pet list, which is the save's own object, along with the selected pet and the
 * battle pet. New and bred pets enter through PETUPDATE, whose callback removes parents, inserts
 * by quality and saves; removals go through RemoveAt. The screen's items are addressed by list
 * position, so the methods that insert, remove or move a pet also tell PetUI when there is one.
 * The rest writes the layout of the map's pet markers to the save and restores it.
 */
#include "pets/PetManager.h"

#include <algorithm>
#include <functional>
#include <string>

#include "character/SaveDataManager.h"
#include "config/CsvDataMgr.h"
#include "core/EventDefine.h"
#include "core/GlobalEvent.h"
#include "core/ParseToolText.h"
#include "core/SerVector3.h"
#include "engine/scene/Object.h"
#include "fight/FightManager.h"
#include "online/GameSaveManager.h"
#include "pets/PetAttriManager.h"
#include "pets/PetChallengeManager.h"
#include "pets/PetUI.h"
#include "pets/PetUpdateManager.h"
#include "screens/MessageManager.h"
#include "world/PetPos.h"

namespace game {

namespace {

constexpr std::string_view NO_SWITCH_IN_FIGHT = "战斗状态下无法上/下场宠物";
constexpr std::string_view NO_RELEASE_IN_FIGHT = "战斗状态下无法放生宠物";
constexpr std::string_view ASK_RELEASE = "确认放生指定宠物吗？";
constexpr std::string_view FIGHT_HOST = "GameLaunch";
// How far a saved roaming place may lie outside its area, for the rounding of a float.
constexpr float AREA_SLACK = 0.01f;

// A marker's object name is its species id as text: LoadPetsPos writes it there, and saving reads
// it back here.
int SpeciesOf(const Object& marker) {
    return ParseTool::StringToInt(marker.name);
}

std::shared_ptr<PetAttri> PetOf(const std::any& value) {
    // The pointer form of any_cast gives null for another type instead of throwing, so a wrong
    // argument counts as no pet.
    if (const auto* pet = std::any_cast<std::shared_ptr<PetAttri>>(&value)) return *pet;
    return nullptr;
}

}  // namespace

void PetManager::InitPetData() {
    petCountdown = SaveDataManager::Share(&SaveData::petCountdown);
    pets = SaveDataManager::Share(&SaveData::pets);
    // A damaged list may hold gaps; they would stand for pets that no screen can show.
    std::erase(*pets, nullptr);
    // Sorting reads each pet's quality through its pointer, so the gaps have to be gone by now.
    SortPetList(*pets);
    // Registered once, though play may start several times in a process.
    GlobalEvent::RemoveEvent(EventDefine::PETUPDATE, {*this, &PetManager::PetUpdateCallback});
    GlobalEvent::AddEvent(EventDefine::PETUPDATE, {*this, &PetManager::PetUpdateCallback});
    // Each play start names its own battle pet: another save's must not fight here.
    battledPetAttri = nullptr;
    selectedPetAttri = nullptr;
    for (const auto& pet : *pets) {
        // The battle pet is found again from the IsActive marks. If several pets carry one, the
        // last in the sorted list wins.
        if (pet->IsActive == 1) battledPetAttri = pet;
    }
    fightManager = nullptr;
    PetChallengeManager::Instance().InitPetChallenge();
}

void PetManager::SortPetList(PetList& petAttris) {
    std::ranges::sort(petAttris, std::greater<>{}, [](const auto& pet) { return pet->Quality; });
}

void PetManager::AddPet(int petId) {
    auto pet = std::make_shared<PetAttri>();
    pet->ID = petId;
    pet->Level = 0;
    PetAttriManager::RebuildPetAttri(*pet, 0);
    // With a full list the pet has been built, and the game saved, but the pet is then dropped.
    if (pets->size() < MAX_PETS) GlobalEvent::DispatchEvent(EventDefine::PETUPDATE, {pet});
}

void PetManager::PetUpdateCallback(const EventArgs& args) {
    const std::shared_ptr<PetAttri> pet = args.empty() ? nullptr : PetOf(args[0]);
    if (args.size() > 1) {
        for (std::size_t parent = 1; parent < args.size() && parent <= 2; ++parent) {
            const std::shared_ptr<PetAttri> record = PetOf(args[parent]);
            // Each parent is looked up just before its removal, because removing the first shifts
            // the positions behind it.
            const int position = PositionOf(record.get());
            if (position >= 0) RemoveAt(position);
        }
    }
    if (pet && pets->size() < MAX_PETS && PositionOf(pet.get()) < 0) {
        // The newcomer goes before the first pet of lower quality, so behind its equals: into
        // qualities 5, 4, 4, 2 a 4 enters at position 3. With none lower it goes to the end. The
        // position is worked out before the insert, which invalidates the iterator.
        const auto lower =
            std::ranges::find_if(*pets, [&](const auto& listed) { return listed->Quality < pet->Quality; });
        const int position = static_cast<int>(lower - pets->begin());
        pets->insert(lower, pet);
        if (PetUI* view = petUI.Get()) view->AddPetItem(pet, position);
    }
    GameSaveManager::Instance().NormalSave();
}

FightManager* PetManager::GetFightManager() {
    if (!fightManager) {
        if (Object* host = Object::Find(FIGHT_HOST)) fightManager = host->GetComponent<FightManager>();
    }
    return fightManager.Get();
}

bool PetManager::FightShown() {
    FightManager* fight = GetFightManager();
    return fight && fight->mFightPanel && fight->mFightPanel->IsActive();
}

bool PetManager::BattlePetEarns() {
    if (!battledPetAttri) return false;
    FightManager* fight = GetFightManager();
    return fight && fight->GetAliveFriendPet().size() > 1;
}

// Compares addresses, not values, so two pets with equal numbers stay distinct. Null and unlisted
// pets both give -1, which lets callers cover the two cases with one test.
int PetManager::PositionOf(const PetAttri* pet) const {
    if (!pet) return -1;
    const auto found = std::ranges::find_if(*pets, [pet](const auto& listed) { return listed.get() == pet; });
    return found == pets->end() ? -1 : static_cast<int>(found - pets->begin());
}

void PetManager::SwitchPetBattleSttus() {
    // With nothing selected that is still listed there is nothing to send.
    if (PositionOf(selectedPetAttri.get()) < 0) return;
    if (FightShown()) {
        MessageManager::DialogMessage(NO_SWITCH_IN_FIGHT);
        return;
    }
    PetUI* view = petUI.Get();
    if (selectedPetAttri->IsActive != 0) {
        selectedPetAttri->IsActive = 0;
        battledPetAttri = nullptr;
        if (view) view->UpdatePetBattleStatus(false);
        return;
    }
    // Clearing the old marks first leaves the selected pet as the only one that InitPetData would
    // pick as battle pet.
    for (const auto& pet : *pets) {
        if (pet->IsActive == 1) pet->IsActive = 0;
    }
    selectedPetAttri->IsActive = 1;
    battledPetAttri = selectedPetAttri;
    if (view) {
        view->UpdatePetBattleStatus(true);
    } else {
        TopBattlePet();
    }
}

void PetManager::TopBattlePet() {
    const int position = PositionOf(battledPetAttri.get());
    // Rotating only as far as the pet brings it to the front and keeps the others in order:
    // position 2 in A, B, C, D gives C, A, B, D. At 0 it is first already, and -1 means that no
    // listed pet is in battle.
    if (position > 0) std::rotate(pets->begin(), pets->begin() + position, pets->begin() + position + 1);
    if (PetUI* view = petUI.Get()) {
        view->AlignLists();
        view->SelectFirst();
    } else if (!pets->empty()) {
        selectedPetAttri = pets->front();
    }
}

void PetManager::ReleasePet() {
    if (PositionOf(selectedPetAttri.get()) < 0) return;
    // Event values travel as std::any and come out only as the exact type put in. A listener can
    // name std::function<void()>, but not the type of a bare lambda.
    const std::function<void()> confirm = [] { Instance().ReleasePetLogic(); };
    GlobalEvent::DispatchEvent(EventDefine::SECONDCONFIRM, {std::string(ASK_RELEASE), confirm});
}

void PetManager::ReleasePetLogic() {
    // The selection may have gone since the question was asked.
    const int position = PositionOf(selectedPetAttri.get());
    if (position < 0) return;
    // Tested when the answer comes, not when the question is asked, since a fight may have opened
    // in between.
    if (FightShown()) {
        MessageManager::DialogMessage(NO_RELEASE_IN_FIGHT);
        return;
    }
    // RemoveAt clears the battle pet if it is this one but leaves the selection alone, so the
    // selection is moved on below.
    RemoveAt(position);
    PetUI* view = petUI.Get();
    if (pets->empty()) {
        selectedPetAttri = nullptr;
        if (view) view->ShowEmptyHint(true);
        return;
    }
    selectedPetAttri = pets->front();
    if (view) view->ShowPetAttri(*selectedPetAttri);
}

void PetManager::SaveAllPetsPos() {
    PetUpdateManager* updater = petUpdateManager.Get();
    if (!updater) return;
    const int map = updater->CurrentMap();
    SaveData& save = *SaveDataManager::Instance().saveData;
    std::map<int, int>& stations = save.normalPets[map];
    stations.clear();
    // Stations are stored under their index, roaming markers simply in list order. A gap in either
    // list leaves the stored count short, and LayoutFits then refuses the layout.
    for (std::size_t index = 0; index < updater->normalPetsList.size(); ++index) {
        const auto& pet = updater->normalPetsList[index];
        if (pet) stations[static_cast<int>(index)] = SpeciesOf(pet->GetObject());
    }
    auto& roaming = save.randomPets[map];
    roaming.clear();
    for (const auto& pet : updater->randomPetsList) {
        if (pet)
            roaming.emplace_back(SpeciesOf(pet->GetObject()), SerVector3(pet->GetTransform().Position()));
    }
}

// Tests the whole layout before LoadPetsPos touches a marker, so a misfit leaves the map as it was
// instead of half restored. It needs petUpdateManager to be set, which LoadPetsPos checks first.
bool PetManager::LayoutFits(int map) const {
    const PetUpdateManager& updater = *petUpdateManager;
    const SaveData& save = *SaveDataManager::Instance().saveData;
    const auto stations = save.normalPets.find(map);
    const auto roaming = save.randomPets.find(map);
    if (stations == save.normalPets.end() || roaming == save.randomPets.end()) return false;
    if (stations->second.size() != updater.normalPetsList.size()) return false;
    if (roaming->second.size() != updater.randomPetsList.size()) return false;
    const auto known = [](int species) { return CsvDataMgr::PetTable.GetPetConfig(species) != nullptr; };
    // As the counts are equal, finding each index from 0 up proves that the keys are exactly
    // these, so the at() calls in LoadPetsPos find their entries.
    for (int index = 0; index < static_cast<int>(updater.normalPetsList.size()); ++index) {
        const auto entry = stations->second.find(index);
        if (entry == stations->second.end() || !known(entry->second)) return false;
    }
    const auto& areas = updater.rectsList;
    for (std::size_t index = 0; index < roaming->second.size(); ++index) {
        const auto& [species, place] = roaming->second[index];
        if (!known(species)) return false;
        if (areas.empty()) continue;
        // Areas are dealt out in turn: with 3 areas, marker 4 belongs to area 1.
        const Ref<Object>& area = areas[index % areas.size()];
        if (!area) return false;
        const engine::Rect bounds = area->transform.WorldRect();
        const Vec2 point(place.x, place.y);
        if (glm::any(glm::lessThan(point, bounds.min - AREA_SLACK)) ||
            glm::any(glm::greaterThan(point, bounds.max + AREA_SLACK)))
            return false;
    }
    return true;
}

bool PetManager::LoadPetsPos() {
    PetUpdateManager* updater = petUpdateManager.Get();
    if (!updater) return false;
    const int map = updater->CurrentMap();
    if (!LayoutFits(map)) return false;
    const SaveData& save = *SaveDataManager::Instance().saveData;
    const auto& stations = save.normalPets.at(map);
    for (int index = 0; index < static_cast<int>(updater->normalPetsList.size()); ++index) {
        PetPos& pet = *updater->normalPetsList[index];
        pet.GetObject().SetActive(true);
        pet.GetObject().name = std::to_string(stations.at(index));
        pet.ShowPetIcon(stations.at(index));
    }
    const auto& roaming = save.randomPets.at(map);
    for (std::size_t index = 0; index < roaming.size(); ++index) {
        PetPos& pet = *updater->randomPetsList[index];
        const auto& [species, place] = roaming[index];
        pet.ResetFlag = false;
        pet.GetObject().SetActive(true);
        pet.GetObject().name = std::to_string(species);
        pet.GetTransform().SetPosition(place.Vector_3());
        pet.ShowPetIcon(species);
    }
    return true;
}

void PetManager::SaveSingleNormalPet(int mapId, int index, int petId) {
    SaveDataManager::Instance().saveData->normalPets[mapId][index] = petId;
}

void PetManager::SaveSingleRandomPet(int mapId, int index, int petId, const SerVector3& petPos) {
    auto& roaming = SaveDataManager::Instance().saveData->randomPets[mapId];
    // Only a marker that the layout lists already has a place to change.
    if (index >= 0 && static_cast<std::size_t>(index) < roaming.size())
        roaming[static_cast<std::size_t>(index)] = {petId, petPos};
}

bool PetManager::RecordPetCountdown(int id, Object& petTrans) {
    if (!CsvDataMgr::PetTable.GetPetConfig(id)) return false;
    // An existing entry is kept, even one that has passed, and counts as success. The method of
    // the same name in PetChallengeManager replaces it instead.
    if (petCountdown->contains(id)) return true;
    const auto* marker = petTrans.GetComponent<PetPos>();
    if (!marker) return false;
    (*petCountdown)[id] = marker->GenerateColdTime();
    GameSaveManager::Instance().NormalSave();
    return true;
}

void PetManager::RemoveAt(int position) {
    // The copy keeps the pet alive past the erase for the comparison below, and at() throws on a
    // bad position before anything has changed.
    const std::shared_ptr<PetAttri> pet = pets->at(static_cast<std::size_t>(position));
    pets->erase(pets->begin() + position);
    if (pet == battledPetAttri) battledPetAttri = nullptr;
    if (PetUI* view = petUI.Get()) view->RemovePetItem(position);
}

}  // namespace game
