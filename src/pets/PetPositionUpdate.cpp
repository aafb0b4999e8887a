/*
 * Rolls species onto the PetPos markers directly below its object. OnEnable reads the clock and
 * rolls once; Update then advances that clock by the frame time and decides when the next roll is
 * due. Both kinds of roll gather the markers anew, write the species into the marker's object name
 * and pass it to its icon.
 */
#include "pets/PetPositionUpdate.h"

#include <string>

#include "core/TimeManager.h"
#include "engine/base/Numbers.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "pets/PetDraw.h"
#include "pets/WildPetRules.h"
#include "world/PetPos.h"

namespace game {

namespace {

namespace chrono = std::chrono;

// Taking off the start of the day leaves the time since midnight, so 13:45 gives 13.
int HourOf(DateTime time) {
    return static_cast<int>(chrono::floor<chrono::hours>(time - chrono::floor<chrono::days>(time)).count());
}

// -1, 0 or 1.
float Jitter() {
    // Draws between -0.5 and 0.5 round to 0, so 0 comes up more often than -1 or 1.
    return static_cast<float>(engine::RoundToInt(PetDraw::Range(-1.0f, 1.0f)));
}

}  // namespace

void PetPositionUpdate::Declare(Fields& fields) {
    fields("updateTypeFlag", updateTypeFlag);
    fields("stationPetUpdateIntervalTime", stationPetUpdateIntervalTime);
    fields.Optional("RandomPePointCollectionTransform", RandomPePointCollectionTransform);
}

void PetPositionUpdate::OnEnable() {
    // The network's time when there is one; the game clock otherwise.
    currentTime = TimeTools::GetCurTime();
    if (currentTime == TimeTools::MIN_DATE) currentTime = TimeManager::Instance().GetCurTime();
    sinceStationRoll = 0;
    if (Roaming()) {
        UpdateRandomPets();
    } else {
        UpdateStationPets();
    }
}

void PetPositionUpdate::Update() {
    const double frame = engine::Time::Delta();
    // SlotPassed needs both ends of the frame, so the old time is kept before the clock moves.
    const DateTime before = currentTime;
    currentTime += chrono::round<DateTime::duration>(chrono::duration<double>(frame));
    if (!Roaming()) {
        sinceStationRoll += frame;
        if (sinceStationRoll >= stationPetUpdateIntervalTime) {
            // The overshoot is dropped: a roll at 300.02 seconds starts the next wait from 0.
            sinceStationRoll = 0;
            UpdateStationPets();
        }
        return;
    }
    if (WildPetRules::SlotPassed(before, currentTime) ||
        engine::Input::Get().KeyWentDown(engine::Key::Space)) {
        UpdateRandomPets();
    }
}

void PetPositionUpdate::UpdateStationPets() {
    for (PetPos* pet : Markers()) {
        // Range leaves out its upper bound, hence the + 1 that lets 3020 be drawn.
        const int species = PetDraw::Range(FIRST_SPECIES, LAST_SPECIES + 1);
        pet->GetObject().name = std::to_string(species);
        pet->ShowPetIcon(species);
    }
}

void PetPositionUpdate::UpdateRandomPets() {
    const auto markers = Markers();
    const int points = RandomPePointCollectionTransform ? RandomPePointCollectionTransform->ChildCount() : 0;
    for (std::size_t i = 0; i < markers.size(); ++i) {
        Object& marker = markers[i]->GetObject();
        // Draws 0 to 69 show the marker. A hidden one keeps its old name and icon.
        if (PetDraw::Range(0, 100) >= HIDE_FROM) {
            marker.SetActive(false);
            continue;
        }
        marker.SetActive(true);
        // The roaming table's thresholds, on a draw of 0..99.
        const auto range = WildPetRules::RoamingSpecies(PetDraw::Range(0, 100), HourOf(currentTime));
        const int species = PetDraw::Range(range.first, range.last + 1);
        marker.name = std::to_string(species);
        markers[i]->ShowPetIcon(species);
        if (points == 0) continue;
        // Hidden markers count in i too, so a marker keeps its point between rolls. With 4 points,
        // marker 5 takes point 1.
        const Vec3 point =
            RandomPePointCollectionTransform->Child(static_cast<int>(i) % points).transform.Position();
        const float x = Jitter();
        const float y = Jitter();
        marker.transform.SetPosition(point + Vec3(x, y, 0));
    }
}

std::vector<PetPos*> PetPositionUpdate::Markers() const {
    std::vector<PetPos*> markers;
    for (Object* child : GetObject().Children()) {
        if (auto* pet = child->GetComponent<PetPos>()) markers.push_back(pet);
    }
    return markers;
}

}  // namespace game
