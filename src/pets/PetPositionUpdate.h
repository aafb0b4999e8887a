// An older wild-pet refresher that keeps nothing in the save: it rolls the pet markers below its own object
// whenever it is shown. In station mode every marker gets a species of 3001 to 3020, again every
// `stationPetUpdateIntervalTime` seconds; in roaming mode some markers hide and the others show a species
// drawn by the time of day next to their own spawn point, again at the clock slots and on the space key.
// Nothing in the game puts one on a map: the maps use PetUpdateManager, which keeps its layout in the save.
#pragma once

#include <vector>

#include "core/EngineTypes.h"
#include "core/TimeTools.h"

namespace game {

class PetPos;

class PetPositionUpdate : public Component {
public:
    enum class UpdateType { Station = 0, Roaming = 1 };

    static constexpr int FIRST_SPECIES = 3001;
    static constexpr int LAST_SPECIES = 3020;
    // A draw of 0..99 at or above this hides a roaming marker.
    static constexpr int HIDE_FROM = 70;

    void Declare(Fields& fields) override;
    void OnEnable() override;
    void Update() override;

    void UpdateStationPets();
    void UpdateRandomPets();

    int updateTypeFlag = static_cast<int>(UpdateType::Station);
    float stationPetUpdateIntervalTime = 300;
    // Its children are the spawn points of the roaming markers, in order.
    Ref<Object> RandomPePointCollectionTransform;

private:
    std::vector<PetPos*> Markers() const;
    bool Roaming() const { return updateTypeFlag == static_cast<int>(UpdateType::Roaming); }

    // Its own clock: the time read when it is shown, on by the frames' game time.
    DateTime currentTime{};
    double sinceStationRoll = 0;
};

}  // namespace game
