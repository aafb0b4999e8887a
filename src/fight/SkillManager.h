// The skills that the character has learnt from books, and their passive bonuses. The records are the save's
// own, so a fighter that holds the map sees level and on/off changes at once.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "character/SkillAttri.h"
#include "core/BaseSingleton.h"

namespace game {

class SkillEntry;
class SkillUI;

class SkillManager : public BaseSingleton<SkillManager> {
public:
    using SkillMap = std::map<int, std::shared_ptr<SkillAttri>>;

    // Each book adds this much experience to a skill already known.
    static constexpr int BOOK_EXPERIENCE = 50;

    // Binds the save's list; play start calls it before any view starts.
    void InitSkillData();
    // Uses one book, whose item id is the skill's id. True when the book is used up.
    bool LearnSkill(int id);
    // A new map over the records themselves.
    SkillMap GetSkillMap() const;
    // The passive accuracy and agility bonuses, into the attribute totals. A later skill with the same code
    // replaces the bonus of an earlier one.
    void ComputeSkillData();

    // The panel's rows: one for each skill when the panel starts, and one more for each skill learnt.
    void InitSkillItems();
    void AddNewSkillItems(const std::shared_ptr<SkillAttri>& skill);
    // Redraws that skill's row and announces CHARACTORSKILLCHANGE.
    void UpdateSkill(int id);

    std::shared_ptr<std::vector<std::shared_ptr<SkillAttri>>> skills =
        std::make_shared<std::vector<std::shared_ptr<SkillAttri>>>();
    Ref<SkillUI> skillUI;
    std::map<int, Ref<SkillEntry>> skillRows;
    // Not saved: they follow from the skills.
    int Accurate = 0;
    int Agility = 0;

private:
    void PlaceRow(Object& row, const std::shared_ptr<SkillAttri>& skill);

    // The rows asked of the pool; a new panel drops what the old one asked for.
    Owner rowRequests;
};

}  // namespace game
