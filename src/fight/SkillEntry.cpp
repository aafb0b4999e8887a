/*
 * Fills one row of the skill list from a skill's record and its table row, and lets the player
 * flip the record's active flag. Init does all the drawing and can run again on the same row, so
 * each branch sets the visibility of what it shows or hides. Open and Close write to the shared
 * record and then call ShowSwitch, which picks the button to show from the flag alone.
 */
#include "fight/SkillEntry.h"

#include <algorithm>
#include <string>

#include "config/CsvDataMgr.h"
#include "core/ResourceManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

namespace {
constexpr int ACTIVE_SKILL = 1;
// Ends in a slash because the icon's name is appended directly.
constexpr auto ICON_FOLDER = "Icon/Item/";
}  // namespace

void SkillEntry::Declare(Fields& fields) {
    fields("skillImage", skillImage);
    fields("skillName", skillName);
    fields("skillType", skillType);
    fields("skillLevel", skillLevel);
    fields("skillDesc", skillDesc);
    fields("skillExpFillingImage", skillExpFillingImage);
    fields("skillCurExp", skillCurExp);
    fields("skillMaxExp", skillMaxExp);
    fields("skillExpObj", skillExpObj);
    fields("skillButtonOpen", skillButtonOpen);
    fields("skillButtonClose", skillButtonClose);
}

void SkillEntry::Init(std::shared_ptr<SkillAttri> skill) {
    attr = std::move(skill);
    skillID = attr->skillID;
    const MagicConfig& row = CsvDataMgr::MagicTable.Require(skillID);
    const int last = row.MaxLevel();

    const bool full = attr->curLevel >= last;
    skillLevel->SetText(std::to_string(attr->curLevel) + (full ? " MAX" : ""));
    skillExpObj->SetActive(!full);
    // At the last level there is no next threshold to look up, so the hidden experience texts keep
    // their old values.
    if (!full) {
        // The threshold is indexed by the current level itself, as in SkillManager::LearnSkill.
        const int need = row.train.values.at(attr->curLevel);
        skillCurExp->SetText(std::to_string(attr->curExp));
        skillMaxExp->SetText(std::to_string(need));
        // 50 of 200 fills a quarter of the bar; a threshold of 0 shows it full instead of dividing
        // by zero.
        skillExpFillingImage->fillAmount =
            need > 0 ? std::clamp(static_cast<float>(attr->curExp) / static_cast<float>(need), 0.0f, 1.0f)
                     : 1;
    }
    skillName->SetText(row.magicName);
    skillDesc->SetText(row.desc);
    ResourceManager::Instance().LoadInto(*skillImage, ICON_FOLDER + row.icon);

    if (row.isonoff == ACTIVE_SKILL) {
        skillType->SetText("主动技能");
        skillButtonOpen->onClick.SetListener(*this, [this] { Open(); });
        skillButtonClose->onClick.SetListener(*this, [this] { Close(); });
        ShowSwitch();
    } else {
        skillType->SetText("被动技能");
        // A passive skill has no switch, so a record that was off is turned on here, in the save's
        // own data.
        attr->active = 1;
        skillButtonOpen->GetObject().SetActive(false);
        skillButtonClose->GetObject().SetActive(false);
    }
}

// The button for this shows while active is 1, so pressing it sets the flag to 0 and brings up the
// other button.
void SkillEntry::Open() {
    attr->active = 0;
    ShowSwitch();
}

void SkillEntry::Close() {
    attr->active = 1;
    ShowSwitch();
}

// Exactly one button shows; any value other than 1 counts as off.
void SkillEntry::ShowSwitch() {
    skillButtonOpen->GetObject().SetActive(attr->active == 1);
    skillButtonClose->GetObject().SetActive(attr->active != 1);
}

}  // namespace game
