// A spawn-point marker on the map, named by its spawn point: the monster it stands for in its frame, its name
// and level under it and, while its boss is away, the time until it is back over it.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/EngineTypes.h"

namespace game {

struct MonsterConfig;

class MonsterPos : public Component {
public:
    void Declare(Fields& fields) override;
    void OnEnable() override;

    void ShowMonsterIcon(int mongenId);
    void CheckBossColdStatus();
    Routine ShowCountDown(std::int64_t countDownStamp);
    void RemoveCountdown();
    // The largest id of a list parted by "#", never below 0.
    static int GetMaxIdInCombatList(std::string_view combatList);

    Ref<Image> mCurSpriteRenderer;
    Ref<Image> mFrameSprite;
    Ref<Text> mNameText;  // the pill under the pin: the monster's name and level
    const MonsterConfig* monsterConfig = nullptr;
    Ref<Text> MonsterCountdownText;  // empty when no label is shown
    RoutineHandle CountdownRoutine;

private:
    void StartCountdown();

    bool labelComing = false;  // a label is on its way from the pool; a marker has at most one
};

}  // namespace game
