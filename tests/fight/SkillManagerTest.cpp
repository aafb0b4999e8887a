#include "../character/CharacterTest.h"
#include "core/GlobalEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "fight/ControllerType.h"
#include "fight/SkillEntry.h"
#include "fight/SkillManager.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The skill changes that were announced, as the fighter hears them.
struct Announcements : engine::Owner {
    void Hear(const EventArgs& args) {
        EXPECT_EQ(std::any_cast<ControllerType>(args.at(0)), ControllerType::MainPlayer);
        maps.push_back(std::any_cast<SkillManager::SkillMap>(args.at(1)));
    }
    std::vector<SkillManager::SkillMap> maps;
};

class SkillLearning : public CharacterTest {
protected:
    static constexpr int SWORD = 201, HEAL = 202, STEP = 203, AIM = 204, SHORT = 205;

    SkillLearning() {
        CsvDataMgr::MagicTable = MagicTable(
            "magicID,magicName,desc,isonoff,pasiveAdditionValue,icon,train\n"
            "201,剑术,,0,700#2|4|6,S,0|100|150\n"
            "202,回春,,1,,S,0|60\n"
            "203,身法,,0,1100#5|7,S,0|50\n"
            "204,准心,,0,700#9|11,S,0|50\n"
            "205,短诀,,1,,S,0\n");
        skills.InitSkillData();
        GlobalEvent::AddEvent(EventDefine::CHARACTORSKILLCHANGE, {heard, &Announcements::Hear});
    }
    ~SkillLearning() override { GlobalEvent::RemoveAllEvent(); }

    SkillAttri& Known(int id) { return *skills.GetSkillMap().at(id); }

    SkillManager& skills = SkillManager::Instance();
    Announcements heard;
};

TEST_F(SkillLearning, BooksLevelASkillUpToItsLastLevelAndThenAreRefused) {
    // train 0|100|150: level 1 needs 100, level 2 needs 150, level 3 is the last.
    const struct {
        bool used;
        int level, experience;
        const char* line;
    } books[] = {
        {true, 1, 0, "技能书使用成功，技能：剑术 已学习！"},
        {true, 1, 50, "剑术 技能书使用成功!"},
        {true, 2, 0, "技能书使用成功，技能：剑术 升到2级！"},
        {true, 2, 50, "剑术 技能书使用成功!"},
        {true, 2, 100, "剑术 技能书使用成功!"},
        {true, 3, 0, "技能书使用成功，技能：剑术 升到3级！"},
        {false, 3, 0, "技能书使用失败，技能：剑术 已升到满级！"},
    };
    for (const auto& book : books) {
        EXPECT_EQ(skills.LearnSkill(SWORD), book.used) << book.line;
        EXPECT_EQ(std::pair(Known(SWORD).curLevel, Known(SWORD).curExp),
                  std::pair(book.level, book.experience))
            << book.line;
        EXPECT_THAT(TakeLines(), ElementsAre(book.line));
    }
    // The record is the save's, learnt in use.
    ASSERT_EQ(save.skills.size(), 1u);
    EXPECT_EQ(*save.skills[0], (SkillAttri{SWORD, 3, 0, 1}));
    // Every used book was announced with the records themselves; the refused one was not.
    ASSERT_EQ(heard.maps.size(), 6u);
    EXPECT_EQ(heard.maps.back().at(SWORD), save.skills[0]);
}

TEST_F(SkillLearning, ExperienceBeyondTheThresholdIsDroppedAndAFullBarTakesNoBook) {
    skills.LearnSkill(HEAL);
    Known(HEAL).curExp = 40;
    EXPECT_TRUE(skills.LearnSkill(HEAL));
    EXPECT_EQ(std::pair(Known(HEAL).curLevel, Known(HEAL).curExp), std::pair(2, 0));

    // A bar already at its threshold, and a level beyond the table, are refused without a word.
    skills.LearnSkill(STEP);
    Known(STEP).curExp = 50;
    save.skills[0]->curLevel = 5;
    TakeLines();
    EXPECT_FALSE(skills.LearnSkill(STEP));
    EXPECT_FALSE(skills.LearnSkill(HEAL));
    EXPECT_EQ(Known(STEP).curExp, 50);
    EXPECT_THAT(TakeLines(), ElementsAre());

    // A skill of one level is full at once.
    EXPECT_TRUE(skills.LearnSkill(SHORT));
    EXPECT_FALSE(skills.LearnSkill(SHORT));
}

TEST_F(SkillLearning, PassiveBonusesReplaceEachOtherAndEnterTheTotals) {
    const int baseAccuracy = totals.Accurate, baseAgility = totals.Agility;
    skills.LearnSkill(SWORD);
    EXPECT_EQ(std::pair(skills.Accurate, totals.Accurate), std::pair(2, baseAccuracy + 2));
    skills.LearnSkill(AIM);
    skills.LearnSkill(STEP);
    // The later skill with code 700 wins; the bonuses are not summed.
    EXPECT_EQ(std::pair(skills.Accurate, totals.Accurate), std::pair(9, baseAccuracy + 9));
    EXPECT_EQ(std::pair(skills.Agility, totals.Agility), std::pair(5, baseAgility + 5));

    // A level up of the earlier skill does not win over the later one.
    skills.LearnSkill(SWORD);
    skills.LearnSkill(SWORD);
    EXPECT_EQ(Known(SWORD).curLevel, 2);
    EXPECT_EQ(skills.Accurate, 9);

    // Switching a skill off changes nothing here, and a list without bonuses keeps the last values.
    Known(AIM).active = 0;
    skills.ComputeSkillData();
    EXPECT_EQ(skills.Accurate, 9);
    save.skills.clear();
    skills.ComputeSkillData();
    EXPECT_EQ(std::pair(skills.Accurate, skills.Agility), std::pair(9, 5));
}

TEST_F(SkillLearning, ABookInTheBagIsReadOnlyAtItsLevelAndUsedUpOnlyWhenLearnt) {
    // Book 202 asks for level 5.
    Slot(0) = Stack(HEAL, 4);
    bag.UseItem(0);
    EXPECT_EQ(Slot(0).ItemCount, 4);
    EXPECT_TRUE(save.skills.empty());

    SetLevel(5);
    TakeLines();
    for (int book = 0; book < 3; ++book) bag.UseItem(0);
    EXPECT_EQ(Slot(0).ItemCount, 1);
    EXPECT_EQ(std::pair(Known(HEAL).curLevel, Known(HEAL).curExp), std::pair(2, 0));
    // At the last level the book stays.
    bag.UseItem(0);
    EXPECT_EQ(Slot(0).ItemCount, 1);
    EXPECT_THAT(TakeLines(), ElementsAre("技能书使用成功，技能：回春 已学习！", "回春 技能书使用成功!",
                                         "技能书使用成功，技能：回春 升到2级！",
                                         "技能书使用失败，技能：回春 已升到满级！"));
}

TEST_F(SkillLearning, ARowShowsTheLevelAndSwitchesOnlyTheSkillsActiveFlag) {
    engine::ComponentRegistry::Get().Add<SkillEntry>();
    Object& row = Build(R"(<Object prefab="Prefabs/Skill"/>)");
    auto& entry = row.Require<SkillEntry>();
    const auto text = [&](std::string_view path) { return row.FindChild(path)->Require<Text>().GetText(); };
    const auto shown = [&](std::string_view path) { return row.FindChild(path) != nullptr; };

    const auto sword = std::make_shared<SkillAttri>(SkillAttri{SWORD, 1, 50, 1});
    entry.Init(sword);
    EXPECT_EQ(text("Level/Value"), "1");
    EXPECT_EQ(text("Type"), "被动技能");
    EXPECT_EQ(text("Exp/Numbers/Max"), "100");
    EXPECT_FLOAT_EQ(row.FindChild("Exp/Bar/Fill")->Require<Image>().fillAmount, 0.5f);
    EXPECT_FALSE(shown("Open") || shown("Close"));
    sword->curLevel = 3;
    entry.Init(sword);
    EXPECT_EQ(text("Level/Value"), "3 MAX");
    EXPECT_FALSE(shown("Exp"));

    // The fighter reads the same record, so the switch acts at once; nothing else changes.
    const auto heal = std::make_shared<SkillAttri>(SkillAttri{HEAL, 1, 20, 0});
    entry.Init(heal);
    EXPECT_EQ(text("Type"), "主动技能");
    EXPECT_TRUE(shown("Close") && !shown("Open"));
    row.FindChild("Close")->Require<Button>().onClick.Invoke();
    EXPECT_EQ(*heal, (SkillAttri{HEAL, 1, 20, 1}));
    EXPECT_TRUE(shown("Open") && !shown("Close"));
    row.FindChild("Open")->Require<Button>().onClick.Invoke();
    EXPECT_EQ(heal->active, 0);
    EXPECT_THAT(heard.maps, IsEmpty());
}

}  // namespace
}  // namespace game
