// The skills tab: a list of the learnt skills, or a hint while there is none. SkillManager fills it.
#pragma once

#include "core/EngineTypes.h"

namespace game {

class SkillUI : public Component {
public:
    void Declare(Fields& fields) override;
    // Registers with SkillManager, which then asks for the rows.
    void Start() override;

    // The tab button, and the panel's close button.
    void SkillButtonClick();
    void PlaceRow(Object& row);

private:
    Ref<Object> skillContent;
    Ref<Button> skillButton;
    Ref<Object> skillSelect;
    Ref<Object> skillUnSelect;
    // Its second child is the hint for an empty list.
    Ref<Object> skillExpand;
};

}  // namespace game
