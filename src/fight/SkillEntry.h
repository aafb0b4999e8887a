// One row of the skill panel: a learnt skill's icon, name, kind, level and experience, and for an active
// skill the switch that keeps it out of fights. The row is pooled, so it binds its buttons at each Init.
#pragma once

#include <memory>

#include "character/SkillAttri.h"
#include "core/EngineTypes.h"

namespace game {

class SkillEntry : public Component {
public:
    void Declare(Fields& fields) override;

    void Init(std::shared_ptr<SkillAttri> skill);
    // The switch acts on the saved record, which a running fight reads too.
    void Open();
    void Close();

    int skillID = -1;
    std::shared_ptr<SkillAttri> attr;

private:
    void ShowSwitch();

    Ref<Image> skillImage;
    Ref<Text> skillName;
    Ref<Text> skillType;
    Ref<Text> skillLevel;
    Ref<Text> skillDesc;
    Ref<Image> skillExpFillingImage;
    Ref<Text> skillCurExp;
    Ref<Text> skillMaxExp;
    Ref<Object> skillExpObj;
    Ref<Button> skillButtonOpen;
    Ref<Button> skillButtonClose;
};

}  // namespace game
