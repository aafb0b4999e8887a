// A test of fights: the character of CharacterTest with skill, buff, monster and pet rows of its own, small
// fighter, effect and text prefabs, and helpers that place fighters in slots as the fight loop does.
#pragma once

#include <filesystem>
#include <map>
#include <typeindex>

#include "../character/CharacterTest.h"
#include "character/SkillAttri.h"
#include "config/GlobalConfig.h"
#include "core/GlobalEvent.h"
#include "core/PoolManager.h"
#include "core/ReferencePool.h"
#include "core/Timer.h"
#include "engine/base/Random.h"
#include "engine/motion/Dissolve.h"
#include "engine/ui/Image.h"
#include "fight/AttackSkills.h"
#include "fight/BuffEntity.h"
#include "fight/CharacterBase.h"
#include "fight/FightControllerBase.h"
#include "fight/MeleeActions.h"
#include "fight/MonsterEntity.h"
#include "fight/MonsterFightController.h"
#include "fight/PetEntity.h"
#include "fight/PetFightController.h"
#include "fight/SfxNode.h"
#include "fight/SupportSkills.h"
#include "fight/TextDamage.h"

namespace game {

// Remembers the payloads of one event.
class EventLog : public engine::Owner {
public:
    // Listens from here until destruction. The destructor must name the same owner and method, or
    // the event would keep calling a log that no longer exists.
    explicit EventLog(std::string_view key) : key(key) {
        GlobalEvent::AddEvent(key, {*this, &EventLog::Take});
    }
    ~EventLog() override { GlobalEvent::RemoveEvent(key, {*this, &EventLog::Take}); }
    void Take(const EventArgs& args) {
        // Stored before `react` runs, so a handler that ends the fight already finds its own event
        // logged. Pointers in a payload may belong to fighters freed since then, so compare them
        // by address.
        payloads.push_back(args);
        if (react) react(args);
    }

    // A copy of its own, because the destructor needs the name after the caller's view may have
    // ended.
    std::string key;
    std::vector<EventArgs> payloads;
    std::function<void(const EventArgs&)> react;
};

class FightTest : public CharacterTest {
protected:
    // Ids of rows in the tables below; change them together.
    static constexpr int MONSTER = 100, BOSS = 101, MAGE = 102, ODD = 103, PET = 3001;

    FightTest() {
        // Comes before BuildOnCanvas, which already loads a prefab. The components are registered
        // next, because the prefabs name them in their XML.
        PrivatePrefabs();
        engine::ComponentRegistry::Get()
            .Add<FightControllerBase, MonsterFightController, PetFightController, SfxNode, TextDamage,
                 Timer>();
        // The rings 18002 to 18005 carry no attributes, so wearing one changes what the fight does
        // and not the character's totals.
        CsvDataMgr::EquipTable = EquipTable(
            "id,name,type,attr,stack\n"
            "1,金币,1,,9999\n"
            "10,药,2,,10\n"
            "10000,剑,10,101#5|102#2,1\n"
            "13000,链,13,500#3,1\n"
            "18002,定魂,18,,1\n18003,逆印,18,,1\n18004,魔法,18,,1\n18005,重生,18,,1\n");
        // Skill 201 is the cheapest, 206 the most urgent; 200 is the normal attack.
        CsvDataMgr::MagicTable = MagicTable(
            "magicID,priority,activeRate,rate1,rate2,effect,offset,buff,buffrate,skillCD,mana,acttime\n"
            "200,0,,,,0,,,,0,,0\n"
            "201,1,,,,1,,,,0,,0\n"
            "202,3,,50|60,,1,,0|3|5|100,20|30,4,15|15,0\n"
            "203,7,,100|120,50|50,1,,0|2|5|100,10|10,5,10|10,0\n"
            "204,5,,50|80,,1,,,,3,10|20,0\n"
            "205,6,,150|200,,1,,,,3,10|20,0\n"
            "206,9,,30|40,,1,10|20,,,0,20|30,1\n"
            "207,4,50|50,200|250,,0,,,,2,5|5,0\n");
        // The colour of row 1 is the one a paralysed fighter's icon takes on. Row 3 has none.
        CsvDataMgr::BuffTable = BuffTable("ID,name,effect\n1,定身,#808080\n2,中毒,#40D03D\n3,回春,\n");
        // Attributes are pairs of id and value. Id 10 is the HP, so the king of row 101 starts
        // with 500.
        CsvDataMgr::MonsterTable = MonsterTable(
            "IDX,Name,type,Lvl,damage,attribute,drop\n"
            "100,狼,0,3,0,10#100|101#30|102#20|401#5|402#5|600#8|904#0.5|1200#2,10#2#10\n"
            "101,王,1,9,0,10#500|904#1|101#9|102#9,\n"
            "102,巫,0,3,1,10#100|201#40|202#30|501#6|502#4,\n"
            "103,怪,0,3,3,10#100,\n");
        CsvDataMgr::PetTable = PetTable(
            "id,name,quality,attribute,fightAttribute\n3001,狐,4,10#60|1100#3,10#80|101#12|102#10\n");
        Object::Create("Timer").AddComponent<Timer>();
        // Two places for the player's side and six for the monsters, which bounds the tags a test
        // may use.
        slots = &BuildOnCanvas(R"(<Object name="Sides">
            <Object name="Friends"><Object name="F0"/><Object name="F1"/></Object>
            <Object name="Enemies"><Repeat count="6" prefab="Prefabs/Slot"/></Object>
        </Object>)");
        // Taken last, so that whatever was out before the test is not held against it.
        for (const auto& [type, collection] : Collections()) before[type] = collection->CurrUsingRefCount();
    }
    ~FightTest() override {
        for (FightControllerBase* fighter : placed) {
            // Covers tests that end with fighters still in place, or leave early on a failed
            // assert. The base fixture, and the equipment with it, still exists at this point.
            if (fighter->mFightEntity) fighter->free(true);
        }
        // Tests seed the shared generator, so it is put back to a known state.
        engine::Random::Seed(0);
    }

    // The fight's pooled types, with how many of each are out now.
    static std::map<std::type_index, std::shared_ptr<ReferenceCollection>> Collections() {
        std::map<std::type_index, std::shared_ptr<ReferenceCollection>> all;
        // A pooled type that is not named here is not checked by ExpectPoolsBalanced, so a new
        // model, action or buff type has to be added.
        for (const std::type_index type : std::initializer_list<std::type_index>{
                 typeid(CharacterBase), typeid(MonsterEntity), typeid(PetEntity), typeid(BuffEntity),
                 typeid(NormalAttackAction), typeid(CloseCombatAction), typeid(PetCloseCombatAction),
                 typeid(JiChuJianShu), typeid(CangJianShu), typeid(XueWuChangKong), typeid(NiHuoYiJian),
                 typeid(HuiChunDaoFa), typeid(ShiHunDaoFa), typeid(MoFaJieJie)}) {
            all[type] = ReferencePool::Collection(type);
        }
        return all;
    }
    // Every pooled model, action and buff that the test took has gone back.
    void ExpectPoolsBalanced() const {
        for (const auto& [type, collection] : Collections()) {
            EXPECT_EQ(collection->CurrUsingRefCount(), before.at(type)) << type.name();
        }
    }

    Object& Slot(bool friendly, int tag) const {
        return slots->FindChild(friendly ? "Sides/Friends" : "Sides/Enemies")->Child(tag);
    }
    // Takes a fighter from the pool of its type, hangs it in its slot and starts it with the
    // model. It joins neither `friends` nor `enemies`; that is left to the caller, which lets a
    // test leave a fighter out or choose its position.
    FightControllerBase& Place(std::shared_ptr<FightEntity> model, ControllerType type, int tag) {
        const FightCamp camp = type == ControllerType::Monster ? FightCamp::Monster : FightCamp::Player;
        const char* path = type == ControllerType::Monster ? GlobalConfig::PrefabMonsterFightController
                           : type == ControllerType::Pet   ? GlobalConfig::PetPrefabController
                                                           : GlobalConfig::PrefabController;
        Object* object = PoolManager::GetObjSync(path);
        object->SetParent(&Slot(camp == FightCamp::Player, tag));
        // Asks for the base class, although the prefabs of monsters and pets hold components of
        // other names.
        auto& fighter = object->Require<FightControllerBase>();
        fighter.Init(type == ControllerType::MainPlayer ? 1 : 1000, std::move(model), type, camp);
        fighter.mPosTag = tag;
        // A pooled fighter comes back as the same object, so over several fights it is listed just
        // once.
        if (std::ranges::find(placed, &fighter) == placed.end()) placed.push_back(&fighter);
        return fighter;
    }
    FightControllerBase& Monster(int id, int tag) {
        auto model = ReferencePool::Acquire<MonsterEntity>();
        // The model has its numbers before the fighter starts with it. Player does it the other
        // way round: its totals and skills come after Place.
        model->MonsterInfoUpdate(id);
        FightControllerBase& fighter = Place(model, ControllerType::Monster, tag);
        enemies.emplace_back(&fighter);
        return fighter;
    }
    // The character with the totals of CharacterTest, and the given skills at the given levels.
    FightControllerBase& Player(const std::map<int, int>& levels = {}) {
        auto model = ReferencePool::Acquire<CharacterBase>();
        FightControllerBase& fighter = Place(model, ControllerType::MainPlayer, 0);
        model->CharacterInfoUpdate(ControllerType::MainPlayer, totals);
        FightEntity::SkillInfo skills;
        for (const auto& [id, level] : levels) {
            // Active and at the given level. A skill that is not in the map counts as not learnt.
            skills[id] =
                std::make_shared<SkillAttri>(SkillAttri{.skillID = id, .curLevel = level, .active = 1});
        }
        model->CharacterSkillUpdate(ControllerType::MainPlayer, skills);
        friends.emplace_back(&fighter);
        return fighter;
    }
    // Valid only until the fighter is freed, when it loses its model.
    static FightEntity& Model(FightControllerBase& fighter) { return *fighter.mFightEntity; }
    static CharacterBase& Hero(FightControllerBase& fighter) {
        // A cast to a reference throws when the fighter is not the player's character, so a wrong
        // argument fails here.
        return dynamic_cast<CharacterBase&>(*fighter.mFightEntity);
    }
    // Sets a model's numbers so that no draw can change a blow: no crits, blocks, misses or steals.
    static void Plain(FightEntity& model, int hp = 1000) {
        // Sets the maximum too, so a test that wants a wounded fighter, or one with a single rate,
        // must call this first and change the fields afterwards. The attack values stay as they
        // were.
        model.CurHP = model.MaxHP = hp;
        model.CurMP = model.MaxMP = 100;
        model.CriticalHit = model.Block = model.ReflectDamage = model.ReduceDamage = model.BreakArmor = 0;
        model.LifeSteal = model.ManaSteal = 0;
        model.Agility = 0;
        model.Accurate = 100;
    }
    template <class Action>
    std::shared_ptr<ActionBase> Skill(FightEntity& model) const {
        // Returns the first action that is an `Action` or derived from it, or null when the model
        // has no such skill.
        for (const auto& action : model.mSkillPool) {
            if (dynamic_cast<Action*>(action.get())) return action;
        }
        return nullptr;
    }
    // The texts waiting on a fighter, oldest first.
    static std::vector<std::string> Queued(const FightControllerBase& fighter) {
        std::vector<std::string> texts;
        texts.reserve(fighter.mTextShowQueue.size());
        for (const auto& text : fighter.mTextShowQueue) texts.push_back(text->Require<Text>().GetText());
        return texts;
    }
    ItemData& WearRing(int id) {
        // EXPECT and not ASSERT, since ASSERT works only in functions that return nothing. The
        // record returned is the live one, so changes to it take effect in the fight.
        EXPECT_TRUE(Wear(id));
        return *equipment.GetWorn(GlobalConfig::SpecialRingType, id);
    }

    Object* slots = nullptr;
    FightGroup friends, enemies;
    // Each fighter placed once, whether or not it is in a list or still has a model. Ending a
    // fight goes through this, as the lists may already be cleared.
    std::vector<FightControllerBase*> placed;
    std::map<std::type_index, int> before;

private:
    // The shipped prefabs, with the fight's own in place of any of the same name.
    void PrivatePrefabs() const {
        namespace fs = std::filesystem;
        const fs::path prefabs = folder.Path() / "Prefabs";
        // Removing a symbolic link leaves its target alone. The real folder made next keeps the
        // writes below out of the shipped prefabs.
        fs::remove(prefabs);
        fs::create_directory(prefabs);
        // The text's size of 200 by 60 is the box that the overlap test in ControllerTest.cpp
        // counts with.
        const std::map<std::string, std::string> own = {
            {"TextDamage.xml",
             R"(<Object name="TextDamage" size="200 60"><Text size="30"/><TextDamage stagger="100 40" lanes="3"/></Object>)"},
            {"SfxNode.xml", R"(<Object name="SfxNode" size="100 100"><Image/><SfxNode/></Object>)"},
            {"Slot.xml", R"(<Object name="Slot" size="200 200"/>)"},
            {"FightController.xml", Fighter("FightControllerBase")},
            {"MonsterFightController.xml", Fighter("MonsterFightController")},
            {"PetFightController.xml", Fighter("PetFightController")},
        };
        for (const auto& entry : fs::directory_iterator(fs::path(IDLEWILD_ASSETS) / "Prefabs")) {
            // A link of the same name would make the later write go through it into the shipped
            // prefab, so these names are left out.
            if (!own.contains(entry.path().filename().string())) {
                fs::create_symlink(entry.path(), prefabs / entry.path().filename());
            }
        }
        for (const auto& [name, xml] : own) folder.Write("Prefabs/" + name, xml);
    }
    // One layout for the three kinds of fighter, which differ only in their component. Its
    // attributes name children by path, so renaming a child means changing them too. HeadIcon is
    // also looked up by name in the tests, which read its Image and its Dissolve.
    static std::string Fighter(std::string_view component) {
        return fmt::format(R"(<Object name="Fighter" size="200 200">
            <{} mDisplayName="Name" mBloodBar="BloodBarFrame/Fill" mBloodBarFrame="BloodBarFrame"
                mHeadIcon="HeadIcon" mHeadIconFrame="Frame" mHeadIconBossFrame="BossFrame"/>
            <Object name="HeadIcon" size="150 150"><Image/><Dissolve/></Object>
            <Object name="Frame" size="160 160"><Image/><Dissolve/></Object>
            <Object name="BossFrame" size="160 160"><Image/></Object>
            <Object name="BloodBarFrame" size="160 20"><Image/><Dissolve/>
                <Object name="Fill" anchor="stretch"><Image/></Object>
            </Object>
            <Object name="Name" size="200 40"><Text/></Object>
        </Object>)",
                           component);
    }
};

}  // namespace game
