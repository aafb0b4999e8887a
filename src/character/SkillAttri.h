// One learnt skill, as the save holds it.
#pragma once

#include <string_view>

namespace game {

struct SkillAttri {
    bool operator==(const SkillAttri&) const = default;

    int skillID = 0;
    int curLevel = 0;
    int curExp = 0;
    int active = 0;  // 1 used in fights, 0 switched off

    static constexpr std::string_view TYPE_NAME = "SkillAttri";
    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor& visit) {
        visit("skillID", self.skillID);
        visit("curLevel", self.curLevel);
        visit("curExp", self.curExp);
        visit("active", self.active);
    }
};

}  // namespace game
