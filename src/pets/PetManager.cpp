#include "pets/PetManager.h"

#include <algorithm>
#include <functional>
#include <string>

#include "character/SaveDataManager.h"
#include "core/EventDefine.h"
#include "core/GlobalEvent.h"
#include "fight/FightManager.h"
#include "online/GameSaveManager.h"
#include "pets/PetAttriManager.h"
#include "pets/PetUI.h"
#include "screens/MessageManager.h"

namespace game {

namespace {

constexpr std::string_view NO_SWITCH_IN_FIGHT = "战斗状态下无法上/下场宠物";
constexpr std::string_view NO_RELEASE_IN_FIGHT = "战斗状态下无法放生宠物";
constexpr std::string_view ASK_RELEASE = "确认放生指定宠物吗？";
constexpr std::string_view FIGHT_HOST = "GameLaunch";

std::shared_ptr<PetAttri> PetOf(const std::any& value) {
    if (const auto* pet = std::any_cast<std::shared_ptr<PetAttri>>(&value)) return *pet;
    return nullptr;
}

}  // namespace

void PetManager::InitPetData() {
    petCountdown = SaveDataManager::Share(&SaveData::petCountdown);
    pets = SaveDataManager::Share(&SaveData::pets);
    // A damaged list may hold gaps; they would stand for pets that no screen can show.
    std::erase(*pets, nullptr);
    SortPetList(*pets);
    // Registered once, though play may start several times in a process.
    GlobalEvent::RemoveEvent(EventDefine::PETUPDATE, {*this, &PetManager::PetUpdateCallback});
    GlobalEvent::AddEvent(EventDefine::PETUPDATE, {*this, &PetManager::PetUpdateCallback});
    // Each play start names its own battle pet: another save's must not fight here.
    battledPetAttri = nullptr;
    selectedPetAttri = nullptr;
    for (const auto& pet : *pets) {
        if (pet->IsActive == 1) battledPetAttri = pet;
    }
    fightManager = nullptr;
}

void PetManager::SortPetList(PetList& petAttris) {
    std::ranges::sort(petAttris, std::greater<>{}, [](const auto& pet) { return pet->Quality; });
}

void PetManager::AddPet(int petId) {
    auto pet = std::make_shared<PetAttri>();
    pet->ID = petId;
    pet->Level = 0;
    PetAttriManager::RebuildPetAttri(*pet, 0);
    if (pets->size() < MAX_PETS) GlobalEvent::DispatchEvent(EventDefine::PETUPDATE, {pet});
}

void PetManager::PetUpdateCallback(const EventArgs& args) {
    const std::shared_ptr<PetAttri> pet = args.empty() ? nullptr : PetOf(args[0]);
    if (args.size() > 1) {
        for (std::size_t parent = 1; parent < args.size() && parent <= 2; ++parent) {
            const std::shared_ptr<PetAttri> record = PetOf(args[parent]);
            const int position = PositionOf(record.get());
            if (position >= 0) RemoveAt(position);
        }
    }
    if (pet && pets->size() < MAX_PETS && PositionOf(pet.get()) < 0) {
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
    const std::function<void()> confirm = [] { Instance().ReleasePetLogic(); };
    GlobalEvent::DispatchEvent(EventDefine::SECONDCONFIRM, {std::string(ASK_RELEASE), confirm});
}

void PetManager::ReleasePetLogic() {
    // The selection may have gone since the question was asked.
    const int position = PositionOf(selectedPetAttri.get());
    if (position < 0) return;
    if (FightShown()) {
        MessageManager::DialogMessage(NO_RELEASE_IN_FIGHT);
        return;
    }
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

void PetManager::RemoveAt(int position) {
    const std::shared_ptr<PetAttri> pet = pets->at(static_cast<std::size_t>(position));
    pets->erase(pets->begin() + position);
    if (pet == battledPetAttri) battledPetAttri = nullptr;
    if (PetUI* view = petUI.Get()) view->RemovePetItem(position);
}

}  // namespace game
