// The skills that the character has learnt from books, and their passive bonuses. The records are the save's
// own, so a fighter that holds the map sees level and on/off changes at once.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "character/SkillAttri.h"
#include "core/BaseSingleton.h"

namespace game {

class SkillUI;

class SkillManager : public BaseSingleton<SkillManager> {
public:
    using SkillMap = std::map<int, std::shared_ptr<SkillAttri>>;

    // Binds the save's list; play start calls it before any view starts.
    void InitSkill();
    // Uses one book, whose item id is the skill's id. True when the book is used up.
    bool LearnSkill(int id);
    // A new map over the records themselves.
    SkillMap GetSkillMap() const;
    // The passive accuracy and agility bonuses, into the attribute totals.
    void ComputeSkillData();

    std::shared_ptr<std::vector<std::shared_ptr<SkillAttri>>> skills;
    Ref<SkillUI> skillUI;
};

}  // namespace game
