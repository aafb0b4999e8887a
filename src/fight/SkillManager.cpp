/*
 * Turns skill books into skill records, derives the passive bonuses from them and keeps the
 * panel's rows in step. LearnSkill changes the record first, then the bonuses, and last calls
 * UpdateSkill, which redraws the row and tells listeners. The rows are optional: without a panel
 * the records and bonuses still change, and InitSkillItems builds the rows from the list when a
 * panel starts. InitSkillData has to run first, or books would go into the empty list that the
 * member starts with.
 */
#include "fight/SkillManager.h"

#include <fmt/core.h>

#include <algorithm>

#include "character/SaveDataManager.h"
#include "character/UserAttriManager.h"
#include "config/CsvDataMgr.h"
#include "core/GlobalEvent.h"
#include "core/PoolManager.h"
#include "core/ResourceManager.h"
#include "fight/ControllerType.h"
#include "fight/SkillEntry.h"
#include "fight/SkillUI.h"
#include "screens/MessageManager.h"

namespace game {

void SkillManager::InitSkillData() {
    skills = SaveDataManager::Share(&SaveData::skills);
}

// Levels a known skill or adds a new one. With a threshold of 120, books bring the experience to
// 50, 100 and 150; the third raises the level and the experience restarts at 0. Each refusal
// returns before anything is changed.
bool SkillManager::LearnSkill(int id) {
    const MagicConfig& row = CsvDataMgr::MagicTable.Require(id);
    const auto known =
        std::ranges::find_if(*skills, [id](const auto& skill) { return skill->skillID == id; });

    if (known != skills->end()) {
        SkillAttri& skill = **known;
        const int last = row.MaxLevel();
        const int level = skill.curLevel;
        if (level == last) {
            MessageManager::Add(fmt::format("技能书使用失败，技能：{} 已升到满级！", row.magicName));
            return false;
        }
        // A level beyond the table, or a full bar that never levelled, takes no more books.
        if (level > last || level < 1 || skill.curExp >= row.train.values[level]) return false;

        skill.curExp += BOOK_EXPERIENCE;
        if (skill.curExp < row.train.values[level]) {
            MessageManager::Add(fmt::format("{} 技能书使用成功!", row.magicName));
        } else {
            // Experience beyond the threshold is dropped.
            skill.curLevel = level + 1;
            skill.curExp = 0;
            // The bonuses depend on the level, not on the experience, so only a level-up needs
            // this.
            ComputeSkillData();
            MessageManager::Add(
                fmt::format("技能书使用成功，技能：{} 升到{}级！", row.magicName, skill.curLevel));
        }
    } else {
        // A reference into the vector: nothing called while it is in use may append to the list,
        // or it would dangle.
        auto& skill = skills->emplace_back(std::make_shared<SkillAttri>());
        *skill = {.skillID = row.magicID, .curLevel = 1, .curExp = 0, .active = 1};
        AddNewSkillItems(skill);
        ComputeSkillData();
        MessageManager::Add(fmt::format("技能书使用成功，技能：{} 已学习！", row.magicName));
    }
    // Runs for both cases, so listeners also hear of a book that only added experience.
    UpdateSkill(id);
    return true;
}

// Ordered by skill id; if the list held an id twice, the later record would win.
SkillManager::SkillMap SkillManager::GetSkillMap() const {
    SkillMap map;
    for (const auto& skill : *skills) map[skill->skillID] = skill;
    return map;
}

// The bonuses are assigned, not summed. When no skill carries either one, the old values stay and
// the attributes are not worked out again.
void SkillManager::ComputeSkillData() {
    bool assigned = false;
    for (const auto& skill : *skills) {
        const MagicConfig* row = CsvDataMgr::MagicTable.GetMagicConfig(skill->skillID);
        if (!row || !row->pasiveAdditionValue) continue;
        const PassiveBonus& passive = *row->pasiveAdditionValue;
        if (passive.code == AttributeCode::Accurate) {
            Accurate = passive.bonus.At(skill->curLevel);
            assigned = true;
        } else if (passive.code == AttributeCode::Agility) {
            Agility = passive.bonus.At(skill->curLevel);
            assigned = true;
        }
    }
    if (assigned) UserAttriManager::Instance().InitAttr();
}

void SkillManager::InitSkillItems() {
    rowRequests.EndUse();
    for (const auto& skill : *skills) {
        // The lambda holds its own shared pointer to the record, since the row may arrive after
        // this loop has ended.
        PoolManager::GetObj(rowRequests, GlobalConfig::PREFAB_SKILL, [this, skill](Object* object) {
            if (!object) return;
            // The panel went, or the book's own row came first.
            if (!skillUI || skillRows[skill->skillID]) {
                return PoolManager::PushObj(GlobalConfig::PREFAB_SKILL, *object);
            }
            PlaceRow(*object, skill);
        });
    }
    ComputeSkillData();
}

// Loads the row at once instead of asking the pool, so it is in skillRows before LearnSkill
// reaches UpdateSkill. With no panel it does nothing.
void SkillManager::AddNewSkillItems(const std::shared_ptr<SkillAttri>& skill) {
    if (!skillUI) return;
    if (Object* row = ResourceManager::Instance().LoadSync<Object>(GlobalConfig::PREFAB_SKILL)) {
        PlaceRow(*row, skill);
    }
}

void SkillManager::UpdateSkill(int id) {
    for (const auto& skill : *skills) {
        if (skill->skillID != id) continue;
        // The lookup leaves an empty entry for a skill without a row, which the test then skips.
        if (const Ref<SkillEntry>& row = skillRows[id]) row->Init(skill);
    }
    GlobalEvent::DispatchEvent(EventDefine::CHARACTORSKILLCHANGE,
                               {ControllerType::MainPlayer, GetSkillMap()});
}

// Both callers check skillUI first, as it is used here without a test. The row is recorded under
// its skill id so that UpdateSkill can find it.
void SkillManager::PlaceRow(Object& row, const std::shared_ptr<SkillAttri>& skill) {
    skillUI->PlaceRow(row);
    auto& entry = row.Require<SkillEntry>();
    entry.Init(skill);
    skillRows[skill->skillID] = &entry;
}

}  // namespace game
