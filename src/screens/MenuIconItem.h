// The blessing's icon in the menu scene, with the time that the blessing has left. It checks the window
// when it starts and whenever its countdown runs out, and sets BlessManager::blessMultiply accordingly.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/EngineTypes.h"

namespace game {

class MenuIconItem : public Component {
public:
    void Declare(Fields& fields) override;
    void Start() override { ChecckTime(); }

    // Blocks for up to three seconds while the blessing holds, for a reading of the network time.
    void ChecckTime();

    void Init(int iconId, std::string_view text);
    // The picture "Icon/MenuIcon/<id>".
    void InitImg(int iconId);
    void InitText(std::string_view text);

    // The end of the blessing, a Unix time in seconds.
    std::int64_t endTimestamp = 0;

private:
    // Counts whole seconds down, showing each as it begins, and then checks again.
    Routine countDown(std::int64_t seconds);
    void ShowTime(const std::string& text);

    Ref<Image> IconImg;
    Ref<Text> IconText;
    RoutineHandle countdownRoutine;
};

}  // namespace game
