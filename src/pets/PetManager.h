// The player's pets: the save's pet list (at most 20), the pet selected on the pet screen and the one battle
// pet. New pets arrive only through "PETUPDATE" (capture, the developer add, pairing), so every intake
// follows one rule of capacity and order: a new pet goes behind every pet of equal or higher quality. The
// pet screen, when it is there, mirrors every change of the list.
//
// It also keeps the wild-pet layout of the map shown in the save record: which species stands on each
// marker, and where the roaming ones are.
//
// The records are shared with the save, so a view or a fighter that still holds a released or paired pet
// holds a record that stays valid; it is simply no longer in the list.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "character/PetAttri.h"
#include "core/BaseSingleton.h"
#include "core/EventArgs.h"

namespace game {

class FightManager;
class PetUI;
class PetUpdateManager;
struct SerVector3;

class PetManager : public BaseSingleton<PetManager> {
public:
    using PetList = std::vector<std::shared_ptr<PetAttri>>;
    static constexpr std::size_t MAX_PETS = 20;

    // Play start: binds the save's list and cooldowns, sorts the list and finds the battle pet.
    void InitPetData();
    static void SortPetList(PetList& petAttris);
    // The developer add: builds a pet of that species and hands it in when there is room.
    void AddPet(int petId);
    // "PETUPDATE": [pet], or [child, father, mother] for a pairing. Saves in every case.
    void PetUpdateCallback(const EventArgs& args);
    // The screen's battle and rest buttons, for the selected pet. Refused while a fight is shown.
    void SwitchPetBattleSttus();
    // Battle pet to the front of the list and of the screen's lists; selects the first.
    void TopBattlePet();
    // The release button: asks first. Refused while a fight is shown.
    void ReleasePet();
    void ReleasePetLogic();

    // The layout of the map shown, from and into the save record; the file is written by the next save.
    void SaveAllPetsPos();
    // False, changing nothing, when the save holds no layout for this map or one that does not fit its
    // markers: one species with a row for each marker, each roaming place inside the marker's own area.
    bool LoadPetsPos();
    void SaveSingleNormalPet(int mapId, int index, int petId);
    void SaveSingleRandomPet(int mapId, int index, int petId, const SerVector3& petPos);
    // Starts the cooldown of the species on that marker unless one is recorded already; saves the game.
    // False for a species without a row.
    bool RecordPetCountdown(int id, Object& petTrans);

    // The fight manager of the play scene, looked up when it is not known yet; null without one.
    FightManager* GetFightManager();
    // The battle pet takes its share of loot experience only when it fights beside the character.
    bool BattlePetEarns();
    // Where that record stands in the list, or -1.
    int PositionOf(const PetAttri* pet) const;

    Ref<FightManager> fightManager;
    Ref<PetUI> petUI;
    // The wild-pet refresher of the map shown, set when it starts.
    Ref<PetUpdateManager> petUpdateManager;
    std::shared_ptr<PetList> pets = std::make_shared<PetList>();
    std::shared_ptr<PetAttri> selectedPetAttri;
    std::shared_ptr<PetAttri> battledPetAttri;
    // Species id to the second when it can be fought again.
    std::shared_ptr<std::map<int, std::int64_t>> petCountdown =
        std::make_shared<std::map<int, std::int64_t>>();

private:
    // Takes the pet at that position out of the list and of the screen.
    void RemoveAt(int position);
    bool FightShown();
    bool LayoutFits(int map) const;
};

}  // namespace game
