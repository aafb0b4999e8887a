// A wild-pet marker on the map, named by its species: the pet's picture, its name under it and, while the
// species cools down, the time until it may be fought again over it. A roaming marker moves elsewhere when it
// lands on an obstacle or a monster marker.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/EngineTypes.h"

namespace game {

struct PetConfig;

class PetPos : public Component {
public:
    // Seconds of the game clock above which a stored cooldown is taken as damage.
    static constexpr std::int64_t COOLDOWN_REPAIR_LIMIT = 2040901251;

    void Declare(Fields& fields) override;
    void Start() override;
    void OnContactBegin(Object& other) override;

    void ShowPetIcon(int petId);
    void CheckColdStatus();
    void ResetPos();
    Routine ShowCountDown(std::int64_t countDownStamp);
    void RemoveCountdown();
    static int GetMaxIdInCombatList(std::string_view combatList);
    // The game clock's now plus the species' minutes, in seconds since 1970.
    std::int64_t GenerateColdTime() const;

    Ref<Image> pCurSpriteRenderer;
    Ref<Text> pNameText;  // the pill under the pet: "野生·" and the species' name
    bool ResetFlag = false;
    const PetConfig* petConfig = nullptr;
    RoutineHandle CountdownRoutine;
    Ref<Text> PetCountdownText;

private:
    void StartCountdown();

    bool labelComing = false;  // a label is on its way from the pool; a marker has at most one
};

}  // namespace game
