// Chooses which species stands on which wild-pet marker of the map shown. Station markers keep their place
// and get a species of 3002 to 3020; roaming markers are dropped at a random point of their own area and
// get a species drawn by the time of day. The first showing of a map after 08:00 rolls its whole layout
// and stamps the map; every other showing restores the layout of the save, so a map keeps its station pets
// for the day. While a map is shown its roaming pets roll again at six clock times, and the space key rolls
// everything again. Each roll writes the layout into the save record; the next save writes the file.
//
// The map manager puts one on every map template as it arrives, so it lives exactly as long as that map
// is shown and starts before the markers below it, which then draw the species of their names.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/EngineTypes.h"
#include "core/EventArgs.h"
#include "core/TimeTools.h"

namespace game {

class MapManager;
class PetPos;

class PetUpdateManager : public Component {
public:
    // The parents' names in a map template.
    static constexpr std::string_view NORMAL_PETS = "NormalPets";
    static constexpr std::string_view RANDOM_PETS = "RandomPets";
    static constexpr std::string_view PET_AREAS = "PetAreas";

    void Declare(Fields& fields) override;
    void Start() override;
    void Update() override;

    // Restores the saved layout, or rolls the whole map when it is due or the save's layout does not fit.
    void CheckUpdateTime();
    // When the map shown is due for its next full roll: a stamp, or 0 when it was never rolled.
    std::int64_t GetNextUpdateTimestamp() const;
    // Every roaming marker gets a species and a place; then the layout goes into the save record.
    void UpdateAllRandomPets();
    void UpdateRandomPet(PetPos& pet);
    // Names the marker with a species drawn for a roaming marker at the refresher's hour.
    PetPos& GeneratePetQuality(PetPos& pet);
    // Every station marker gets a species; the map is stamped as rolled.
    void UpdateAllNormalPets();
    void UpdateNormalPet(PetPos& pet);
    // Rolls the roaming pets when a clock slot came since the last check.
    void CheckRandomPetUpdateTime();
    // Binds the save's tables and collects the markers and areas, in sibling order.
    void Init();
    // "RANDOMPETUPDATE": nothing sends it, and there is nothing for it to do.
    void InitPetDictCallback(const EventArgs& args);

    // The map that this refresher's markers belong to: 0 or 1.
    int CurrentMap() const;

    Ref<Object> normalPetsParent;
    Ref<Object> randomPetsParent;
    Ref<Object> randomPetsRectParent;
    std::vector<Ref<Object>> rectsList;
    std::vector<Ref<PetPos>> normalPetsList;
    std::vector<Ref<PetPos>> randomPetsList;
    // Seconds between two slot checks, and the seconds left to the next.
    float randoomPetCheckIntervalTime = 1;
    double currentChecktime = 0;
    // The refresher's clock: the game clock when it started, then on by the frames' game time.
    DateTime currentTime{};
    Ref<MapManager> mapManager;
    // The save's own tables.
    std::shared_ptr<std::map<int, std::int64_t>> lastUpdateDict;

private:
    // The map's walk graph keeps its way round the markers where they stood when it looked last, each on
    // its spot below its float.
    void MarkersMoved();

    // What the last slot check reached; a slot after it is still to come.
    DateTime lastCheck{};
    int shownMap = 0;
};

}  // namespace game
