// The blessing's tips: a short story of the dragon god and the time that the blessing has left. The icon
// opens and closes it through bindings in the scene file.
#pragma once

#include <string_view>

#include "core/EngineTypes.h"

namespace game {

class BlessUI : public Component {
public:
    static constexpr std::string_view STORY =
        "初入江湖的少侠，得龙神垂青。一个半小时之内，修行所得经验更多，打怪掉宝也更容易，望少侠把握良机。";

    void Declare(Fields& fields) override;
    // Registers with BlessManager and puts the story in place.
    void Awake() override;

    void Init();
    void ShowTime(std::string_view text);

private:
    Ref<Text> MsgText;
    Ref<Button> IconBtn;
    Ref<Object> TipsPanel;
    Ref<Text> TipsPanelTimeText;
};

}  // namespace game
