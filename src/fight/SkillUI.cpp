/*
 * Opens and closes the skill list and gives its rows a place to hang. Start makes the panel known
 * to SkillManager and asks for the rows, which come back through PlaceRow as each one is ready.
 * The list's emptiness is read again at each click, so the hint follows skills learnt since the
 * last one.
 */
#include "fight/SkillUI.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "fight/SkillManager.h"
#include "screens/MessageManager.h"
#include "screens/UIManager.h"

namespace game {

namespace {
constexpr int EMPTY_HINT = 1;
}

void SkillUI::Declare(Fields& fields) {
    fields("skillContent", skillContent);
    fields("skillButton", skillButton);
    fields("skillSelect", skillSelect);
    fields("skillUnSelect", skillUnSelect);
    fields("skillExpand", skillExpand);
    fields.Action("SkillButtonClick", [this] { SkillButtonClick(); });
}

void SkillUI::Start() {
    auto& manager = SkillManager::Instance();
    // Must come before InitSkillItems: a row that arrives while skillUI is unset goes straight
    // back to the pool.
    manager.skillUI = this;
    skillButton->onClick.SetListener(*this, [this] { SkillButtonClick(); });
    manager.InitSkillItems();
}

void SkillUI::SkillButtonClick() {
    const bool empty = SkillManager::Instance().skills->empty();
    // Set before the panel opens, so the hint is already right when it appears.
    skillExpand->Child(EMPTY_HINT).SetActive(empty);
    if (skillExpand->IsActive()) {
        UIManager::ClosePanel(*skillExpand, skillSelect.Get(), skillUnSelect.Get());
        return;
    }
    UIManager::ShowPanel(*skillExpand, skillSelect.Get(), skillUnSelect.Get());
    // Reached only on opening; closing an empty list gives no message.
    if (empty) MessageManager::Add("你还没有学会任何技能！");
}

void SkillUI::PlaceRow(Object& row) {
    row.SetParent(skillContent.Get());
    // Set after the parent, so a row shows at the list's own scale whatever scale it had before.
    row.transform.localScale = Vec3(1);
}

}  // namespace game
