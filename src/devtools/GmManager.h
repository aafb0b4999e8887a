// The developer panel: it grants items, pets, gold, levels and premium currency, switches the frame rate
// and logs the network time. Its button shows only with --dev. A text that is no known id grants nothing.
#pragma once

#include <string_view>

#include "core/EngineTypes.h"

namespace game {

class GmManager : public Component {
public:
    static inline bool available = false;

    void Declare(Fields& fields) override;
    void Start() override;

    // The buttons and the submit actions are made at the first opening; a later one only shows the panel.
    void SetGMOpen();
    Button& InitButton(std::string_view name);

private:
    void GrantTypedItem();
    void GrantTypedPet();
    void GrantYuanBao();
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
