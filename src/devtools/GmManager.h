// The developer panel: it grants items, gold and levels. Its button shows only with --dev.
#pragma once

#include <string_view>

#include "core/EngineTypes.h"

namespace game {

class GmManager : public Component {
public:
    static inline bool available = false;

    void Declare(Fields& fields) override;
    void Start() override;

    // The buttons are made at the first opening.
    void SetGMOpen();
    Button& InitButton(std::string_view name);

private:
    void GrantTypedItem();
    void GrantTypedPet();
    void SwitchFrameRate();

    Ref<Object> openButton;
    Ref<Object> GMPanel;
    std::string buttonTemplate;  // a prefab with a child "buttonName"
    bool FrameRate = true;
    int FrameRateAmount = 90;
    Ref<Object> GMPage;
    Ref<InputField> inputField;
    Ref<Button> tijiaoButton;
    Ref<InputField> inputPetField;
    Ref<Button> tijiaoPetButton;
};

}  // namespace game
