// The map's markers and the avatar's contacts with them, on a small map of three markers: a wave point, a
// boss point and a wild pet. There is no dialog panel, so an engagement shows only in the avatar and the
// counts.
#include "character/SaveDataManager.h"
#include "config/CsvDataMgr.h"
#include "core/Split.h"
#include "core/TimeManager.h"
#include "core/TimeTools.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "fight/BossChallengeManager.h"
#include "pets/PetChallengeManager.h"
#include "support/EngineTest.h"
#include "world/CollisionManager.h"
#include "world/MonsterPos.h"
#include "world/MovePingPang.h"
#include "world/PetPos.h"
#include "world/PlayerManager.h"
#include "world/PlayerMoveController.h"

namespace game {
namespace {

constexpr int BOSS = 2001;  // 30 minutes away once fought
constexpr int PET = 3001;   // 5 minutes

class MarkersTest : public test::EngineTest {
protected:
    // The tables are filled before the managers are initialised and the map is built, because its
    // markers show rows looked up there.
    MarkersTest() {
        // Wave 1 holds its highest id, 1001, between two entries of 1000, so a marker that took
        // the first or the last of the list would show the wrong monster.
        CsvDataMgr::MongenTable = MongenTable(
            "id,closeCombatList,closeCombatNumber,bossId\n"
            "1,1000#1001#1000,1#100,-1\n"
            "2,,,2001\n");
        CsvDataMgr::MonsterTable = MonsterTable(
            "IDX,Name,type,Lvl,Time,damage,attribute,countdown,map,drop,icon\n"
            "1000,山鸡,0,1,0,0,,0,0,,1000\n"
            "1001,乌骨鸡,0,2,0,0,,0,0,,1001\n"
            "2001,招财貔貅,1,20,30,0,,1,1,,2001\n");
        CsvDataMgr::PetTable = PetTable(
            "id,name,quality,catchCoefficient,time,attribute,fightAttribute\n"
            "3001,笋娃,1,60,5,,\n");
        TimeTools::TimeServerUrl.clear();
        TimeManager::Instance().RecordTime();
        BossChallengeManager::Instance().InitBossChallenge();
        PetChallengeManager::Instance().InitPetChallenge();
        auto& registry = engine::ComponentRegistry::Get();
        // The markup below names its components, so they are registered before it is built.
        registry.Add<MonsterPos, PetPos, MovePingPang, PlayerMoveController, Move::CollisionManager>();
        // The markers lie five apart on one line, which leaves x = 2 and x = -5 clear of all
        // three. Tests step there to end a contact.
        Build(R"(<Object name="Map">
            <Object name="MonsterPosCollection">
              <Object name="1" prefab="Prefabs/MonsterPos" at="5 0"/>
              <Object name="2" prefab="Prefabs/MonsterPos" at="10 0"/>
            </Object>
            <Object name="3001" prefab="Prefabs/PetPos" at="15 0"/>
            <Object name="Target"/>
            <Object name="Avatar" tag="Player"><Collider radius="0.35"/>
              <PlayerMoveController player="." mTarget="../Target"/>
              <CollisionManager playerMoveController="."/>
            </Object>
        </Object>)");
        Step(2);
    }
    // The tables are static and would otherwise outlive the test that filled them.
    ~MarkersTest() override { CsvDataMgr::Unload(); }

    // Hidden ones too.
    static Object* Lookup(std::string_view path) {
        // Only the map itself is found globally. The rest is walked child by child, which still
        // works while an engagement hides the avatar. A name that is not there gives null, and the
        // walk stays null from then on.
        Object* at = Object::Find("Map");
        for (std::string_view name : Split(path, "/")) at = at ? at->Child(name) : nullptr;
        return at;
    }
    // The object must exist, since the result is dereferenced unchecked. Use Lookup where a marker
    // may have been destroyed.
    static Object& Marker(std::string_view path) { return *Lookup(path); }
    static Object& Avatar() { return *Lookup("Avatar"); }
    static PlayerMoveController& Walk() { return Avatar().Require<PlayerMoveController>(); }
    static Move::CollisionManager& Contacts() { return Avatar().Require<Move::CollisionManager>(); }
    static float Float(Object& marker) {
        // An amplitude of 0 means the marker has been stilled. A marker without a MovePingPang
        // below it throws here.
        return marker.GetComponentsInChildren<MovePingPang>().at(0)->floatAmplitude;
    }

    // Puts the avatar there and lets contacts be found.
    void StandAt(float x) {
        Avatar().transform.SetPosition({x, 0, 0});
        Wait(0.1);
    }
    // How the fight loop's stop hands the avatar back.
    void EndFight() {
        // The avatar reappears where it was hidden, usually on the marker itself, and the wait
        // gives the contact time to be found again.
        PlayerManager::Instance().ShowPlayerIcon();
        PlayerManager::Instance().AddCountText();
        Wait(0.1);
    }
    // Reads only the first child of each direct child, where a countdown label keeps its text. The
    // name pill's text is not among the results, so an empty list means no countdown is showing.
    static std::vector<std::string> Labels(Object& marker) {
        std::vector<std::string> texts;
        for (Object* child : marker.Children()) {
            if (child->ChildCount() > 0 && child->Child(0).GetComponent<Text>()) {
                texts.push_back(child->Child(0).Require<Text>().GetText());
            }
        }
        return texts;
    }
    // A reference into the save itself, so a test can plant a stamp without fighting the pet
    // first.
    static std::map<int, std::int64_t>& PetStamps() {
        return SaveDataManager::Instance().saveData->petCountdown;
    }
};

TEST_F(MarkersTest, OneEngagementAtATimeAndAgainOnlyAfterLeaving) {
    Object& wave = Marker("MonsterPosCollection/1");
    EXPECT_EQ(wave.Require<MonsterPos>().monsterConfig->IDX, 1001) << "the highest id of the list";

    // Slightly off the marker's middle at 5, so that the position checks below prove the snap.
    // From exactly 5 they would pass without one.
    StandAt(4.9f);
    EXPECT_FALSE(Avatar().IsActive()) << "hidden while the dialog is open";
    EXPECT_EQ(Contacts().CurFightTarget.Get(), &wave);
    EXPECT_EQ(Contacts().CurFightTargetCount, 0) << "hiding ended the contact";
    EXPECT_FALSE(Walk().allowCollisoin);
    EXPECT_EQ(Float(wave), 0);
    EXPECT_EQ(Avatar().transform.Position(), wave.transform.Position()) << "snapped onto the marker";
    EXPECT_EQ(Lookup("Target")->transform.Position(), wave.transform.Position());

    EndFight();
    EXPECT_TRUE(Avatar().IsActive());
    EXPECT_FALSE(Walk().allowCollisoin) << "standing on the marker it just fought";
    Wait(1);
    EXPECT_TRUE(Avatar().IsActive()) << "not engaged again while it stays";

    // Leaving is what rearms the marker: contacts are allowed again, the float returns and the
    // target is forgotten.
    StandAt(2);
    EXPECT_TRUE(Walk().allowCollisoin);
    EXPECT_EQ(Float(wave), 0.6f);
    EXPECT_FALSE(Contacts().CurFightTarget);

    StandAt(5);
    EXPECT_FALSE(Avatar().IsActive()) << "engaged again";
}

TEST_F(MarkersTest, AnEngagedMarkerComesToRestOnItsSpotWhereverItsSwingWas) {
    // Stilled at any moment of its swing, the pin settles where it was laid out, so that its name pill
    // stays below the avatar's, which stands on the spot.
    Object& wave = Marker("MonsterPosCollection/1");
    Object& pin = *wave.Child("Frame");
    const float rest = pin.transform.LocalPosition().y;
    // Four delays a second apart catch the pin at different points of its swing.
    for (const double swung : {0.5, 1.5, 2.5, 3.5}) {
        Wait(swung);
        StandAt(5);
        EndFight();
        // Long enough for the stilled pin to finish settling before its height is compared.
        Wait(2 * 2 + 0.1);
        EXPECT_NEAR(pin.transform.LocalPosition().y, rest, 1e-4) << "stilled " << swung << " s on";
        // Stepping off sets the marker floating again. Without it the next round would neither
        // engage nor start from a moving pin.
        StandAt(2);
    }
}

TEST_F(MarkersTest, EachMarkerNamesWhatStandsOnItUnderItsPicture) {
    const auto name = [](Object& marker) {
        const Text* found = nullptr;
        // The text on the name pill, which may lie on an inner face of the pill.
        marker.Visit([&](Object& part) {
            // The first part called Name that has a text wins. A marker with none yields an empty
            // string, which fails the comparison instead of dereferencing null.
            if (found || part.name != "Name") return;
            const auto texts = part.GetComponentsInChildren<Text>();
            if (!texts.empty()) found = texts.front();
        });
        return found ? found->GetText() : "";
    };
    EXPECT_EQ(name(Marker("MonsterPosCollection/1")), "乌骨鸡 Lv.2") << "the monster the wave point shows";
    EXPECT_EQ(name(Marker("MonsterPosCollection/2")), "招财貔貅 Lv.20");
    EXPECT_EQ(name(Marker("3001")), "野生·笋娃");
}

TEST_F(MarkersTest, TheNextMarkerRespondsWhenTheOneFoughtIsGone) {
    // A map swap destroys the marker; a boss turning into a box hides it; a teleport or a paid challenge
    // leaves the avatar where no marker is.
    const std::pair<const char*, std::function<void()>> partings[] = {
        {"box", [] { Marker("MonsterPosCollection/1").SetActive(false); }},
        {"teleport",
         [] {
             Avatar().transform.SetPosition({-5, 0, 0});
         }},
        {"map swap", [] { Marker("MonsterPosCollection/1").Destroy(); }},
    };
    // The order matters: the map swap destroys marker 1 for good, and each round begins by
    // engaging it, so that case has to come last.
    for (const auto& [name, part] : partings) {
        SCOPED_TRACE(name);
        StandAt(5);
        ASSERT_FALSE(Avatar().IsActive());
        // The parting happens while the avatar is still hidden, between the engagement and its
        // end, so no ordinary leaving of the contact is seen.
        part();
        EndFight();
        EXPECT_FALSE(Contacts().CurFightTarget);
        StandAt(15);
        EXPECT_FALSE(Avatar().IsActive()) << "the pet marker engages";
        EndFight();
        StandAt(-5);
        // Brings back the marker that the box case hid. After the map swap Lookup gives null and
        // there is nothing to restore.
        if (Object* wave = Lookup("MonsterPosCollection/1")) wave->SetActive(true);
    }
}

TEST_F(MarkersTest, ACoolingBossShowsItsTimeAndIsRefusedUntilItIsBack) {
    Object& boss = Marker("MonsterPosCollection/2");
    ASSERT_TRUE(BossChallengeManager::Instance().RecordBossCountdown(BOSS));
    // Repeated checks must reuse the label, as the single entry expected below shows.
    for (int check = 0; check < 3; ++check) boss.Require<MonsterPos>().CheckBossColdStatus();
    Wait(0.1);
    EXPECT_THAT(Labels(boss), testing::ElementsAre("00:30:00"));

    StandAt(10);
    EXPECT_TRUE(Avatar().IsActive()) << "refused";
    EXPECT_NE(Float(boss), 0) << "a refused marker floats on";
    StandAt(2);

    // 1797 of the 1800 seconds and the short waits leave a second or two, so only the leading
    // digits are compared. The 3 seconds added next carry the clock past the end.
    engine::Time::Advance(1797);
    Wait(1.1);
    EXPECT_THAT(Labels(boss), testing::ElementsAre(testing::StartsWith("00:00:0")));
    engine::Time::Advance(3);
    Wait(1.1);
    EXPECT_THAT(Labels(boss), testing::IsEmpty()) << "the label went back to its pool";
    StandAt(10);
    EXPECT_FALSE(Avatar().IsActive()) << "back";
}

TEST_F(MarkersTest, ACoolingPetMarkerHasOneLabelHoweverOftenItIsChecked) {
    Object& pet = Marker("3001");
    // 300 seconds ahead is the pet's full 5 minutes. The two waits of 0.1 s are too short to take
    // a second off the label.
    PetStamps()[PET] = TimeManager::Instance().GetCurTimeStamp() + 300;
    auto& marker = pet.Require<PetPos>();
    marker.CheckColdStatus();
    Wait(0.1);
    // The first check made the label. These two come once it is showing and must not add another.
    marker.CheckColdStatus();
    marker.CheckColdStatus();
    Wait(0.1);
    EXPECT_THAT(Labels(pet), testing::ElementsAre("00:05:00"));
    StandAt(15);
    EXPECT_TRUE(Avatar().IsActive()) << "refused";
}

TEST_F(MarkersTest, ADamagedPetCooldownEmptiesTheWholeTable) {
    // A stamp exactly at the limit is kept, and one above it clears the table. Pet 3002's stamp of
    // 1 is within the limit, so its loss shows that the damaged entry is not removed alone.
    const std::pair<std::int64_t, bool> cases[] = {{PetPos::COOLDOWN_REPAIR_LIMIT, true},
                                                   {PetPos::COOLDOWN_REPAIR_LIMIT + 1, false}};
    for (const auto& [stamp, kept] : cases) {
        PetStamps() = {{PET, stamp}, {3002, 1}};
        Marker("3001").Require<PetPos>().CheckColdStatus();
        EXPECT_EQ(PetStamps().size(), kept ? 2U : 0U) << stamp;
    }
}

TEST_F(MarkersTest, NothingOpensWhileTheMiniMapIsOpen) {
    // Set before the avatar moves, so that the contact is found in this state. The target must
    // stay empty too, not just the avatar visible.
    Walk().playerStatus = PlayerStatus::FindLoad;
    StandAt(5);
    EXPECT_TRUE(Avatar().IsActive());
    EXPECT_FALSE(Contacts().CurFightTarget);
}

TEST_F(MarkersTest, ABossIsBackExactlyItsMinutesAfterItWasFought) {
    auto& bosses = BossChallengeManager::Instance();
    // A boss that was never fought is free, with a countdown of 0.
    EXPECT_TRUE(bosses.CheckBossCountdown(BOSS));
    EXPECT_EQ(bosses.GetCountdownById(BOSS), 0);
    // No monster has this id, so recording it is refused and must leave no entry behind.
    EXPECT_FALSE(bosses.RecordBossCountdown(9999));
    EXPECT_FALSE(bosses.bossCountdown->contains(9999));

    ASSERT_TRUE(bosses.RecordBossCountdown(BOSS));
    EXPECT_EQ(SaveDataManager::Instance().saveData->bossCountdown.at(BOSS),
              TimeManager::Instance().GetCurTimeStamp() + 1800)
        << "kept in the save";
    // The clock is moved without running frames, which keeps the count exact: 1799 of 1800 seconds
    // leaves 1 and the boss is still away, 0 counts as back, and 5 seconds later the countdown
    // reads -5 rather than stopping at 0.
    engine::Time::Advance(1799);
    EXPECT_FALSE(bosses.CheckBossCountdown(BOSS));
    EXPECT_EQ(bosses.GetCountdownById(BOSS), 1);
    engine::Time::Advance(1);
    EXPECT_TRUE(bosses.CheckBossCountdown(BOSS));
    engine::Time::Advance(5);
    EXPECT_EQ(bosses.GetCountdownById(BOSS), -5);

    EXPECT_THAT(bosses.bossMonsterConfigList, testing::SizeIs(1));
    // Only maps 1 to 3 have names. 0 and 4 test both sides of that range and give an empty name.
    const std::pair<int, std::string> maps[] = {
        {0, ""}, {1, "奇迹省"}, {2, "天道省"}, {3, "魔龙岛"}, {4, ""}};
    for (const auto& [map, name] : maps) EXPECT_EQ(BossChallengeManager::GetMapNameById(map), name);
}

}  // namespace
}  // namespace game
