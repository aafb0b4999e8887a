// Asks before something that cannot be undone. It opens on SECONDCONFIRM; its two buttons close it through
// handlers bound in the scene.
#pragma once

#include "core/EngineTypes.h"
#include "core/EventArgs.h"

namespace game {

class SecondConfirmPanel : public Component {
public:
    void Declare(Fields& fields) override;
    void Start() override;

    // True while a panel of the scene shown now hears the question.
    static bool IsListening() { return static_cast<bool>(listening); }

private:
    static inline Ref<SecondConfirmPanel> listening;

    void Ask(const EventArgs& args);

    Ref<Object> SecondConfirmObj;
    Ref<Button> BtnConfirm;
    Ref<Text> TextTips;
};

}  // namespace game
