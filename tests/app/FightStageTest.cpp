// What the fight looks like: the stage and its banner for each kind of fight, the cards stood by their
// number so that no lunge covers another card's name or bar, and a death that takes the whole card away
// evenly.
#include <tuple>

#include "GameTest.h"
#include "character/PetAttri.h"
#include "character/SaveDataManager.h"
#include "config/CsvDataMgr.h"
#include "engine/motion/Dissolve.h"
#include "engine/render/Offscreen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fight/CharacterBase.h"
#include "fight/FightControllerBase.h"
#include "fight/FightLineup.h"
#include "fight/FightManager.h"
#include "fight/FightStage.h"
#include "fight/FightTypes.h"
#include "fight/TextDamage.h"
#include "world/MapManager.h"

namespace game {
namespace {

// Starts real fights in the menu scene and checks how they look, from object state, from
// rectangles on the canvas and, for a death, from the pixels of an offscreen picture. Each test
// starts a fight, lets frames run until the cards stand, measures, and stops the fight again.
// MakeSafe keeps the character from ending the fight during the longer measurements. OnScreen and
// Drawn supply the rectangles, in canvas units with y growing upward.
constexpr int HILLS = 2;  // waves of one to three
constexpr int FIRST_BOSS = 2001;
constexpr int SPROUT = 3001;
constexpr float LUNGE = 100;  // how far a card jumps when it strikes

class FightStageTest : public test::GameTest {
protected:
    FightStageTest() { Play("include steps/enter.play\nwait 1"); }

    static FightManager& Manager() { return Object::Find("GameLaunch")->Require<FightManager>(); }
    static Object& Panel() { return *Manager().mFightPanel; }

    // The character never strikes, and nothing strikes it down.
    static void MakeSafe() {
        // The entity is dereferenced unchecked, so a fight must already have its character; the
        // tests here let at least one frame run after the start first.
        auto& me = *Manager().mMainFightEntity;
        me.QuickAttackSpeed = -114;
        me.MaxHP = me.CurHP = 10'000'000;
    }

    // A rectangle of an object on the canvas, y up from the bottom.
    static engine::Rect OnScreen(Object& object) { return object.transform.WorldRect(); }
    // What a card shows: its frame, portrait, name and bar.
    static engine::Rect Drawn(FightControllerBase& card) {
        // The frame is the starting rectangle and must exist. The other parts only widen it: a
        // frame from y 0 to 100 with a name from 90 to 120 gives 0 to 120.
        engine::Rect drawn = OnScreen(*card.GetObject().Child("Frame"));
        for (Object* part : {card.GetObject().Child("HeadIcon"), &card.mDisplayName->GetObject(),
                             &card.mBloodBarFrame->GetObject()}) {
            // A hidden part still has a rectangle, which would make the card seem larger than what
            // is drawn.
            if (!part->IsShown()) continue;
            const engine::Rect rect = OnScreen(*part);
            drawn = {glm::min(drawn.min, rect.min), glm::max(drawn.max, rect.max)};
        }
        return drawn;
    }
};

TEST_F(FightStageTest, TheStageShowsTheMapsBackdropAndTheBannerNamesWhatIsFought) {
    const MapType meadow = MapType::山川;
    const MapType desert = MapType::沙漠;
    const std::string boss = CsvDataMgr::MonsterTable.GetMonsterConfig(FIRST_BOSS)->Name;
    const std::string pet = CsvDataMgr::PetTable.GetPetConfig(SPROUT)->name;
    // Neighbouring rows alternate between the two maps, so a backdrop left over from the row
    // before fails the check. Wave fights are titled by the map, boss and pet fights by the
    // opponent's configured name.
    const std::tuple<MapType, std::function<void()>, std::string, const char*> fights[] = {
        {meadow, [] { Manager().StartFightLogic(HILLS); }, "山川", "Meadow"},
        {desert, [] { Manager().StartFightLogic(HILLS); }, "沙漠", "Desert"},
        {meadow, [] { Manager().StartBossFight(FIRST_BOSS); }, boss, "Meadow"},
        {desert, [] { Manager().StartPetFight(SPROUT); }, pet, "Desert"},
    };
    for (const auto& [map, start, title, backdrop] : fights) {
        // The map type is set before the start, so that the stage is dressed for this row's map
        // and not the last one's.
        MapManager::Find()->curMapType = map;
        start();
        driver.Step();
        EXPECT_EQ(driver.Read("Canvas/Fight/Title"), title);
        const Object& backdrops = *Panel().Child("Backdrops");
        // Every backdrop is compared, not just the wanted one, so two showing at once fail as
        // well.
        for (const Object* each : backdrops.Children())
            EXPECT_EQ(each->IsActive(), each->name == backdrop) << title << ": " << each->name;
        Manager().StopFightLogic();
    }
}

// The map draws the monsters' and the bosses' camp frames as its pins, so no card may wear one.
TEST_F(FightStageTest, EveryCardWearsACardFrameNotAMapPin) {
    FightManager& manager = Manager();
    manager.StartFightLogic(HILLS);
    driver.Wait(0.5);
    // With no enemies the loop below would have no monster's card to look at and could pass
    // without testing one.
    ASSERT_FALSE(manager.mEnemyGroup.empty());
    for (const auto* group : {&manager.mEnemyGroup, &manager.mFriendGroup}) {
        for (const auto& card : *group) {
            if (!card->mHeadIconFrame || !card->mHeadIconFrame->GetObject().IsShown()) continue;
            ASSERT_NE(card->mHeadIconFrame->sprite, nullptr);
            const std::string& frame = card->mHeadIconFrame->sprite->path;
            EXPECT_NE(frame, "Icon/Fight/999999");
            EXPECT_NE(frame, "Icon/Fight/999997");
        }
    }
    manager.StopFightLogic();
}

// Cards in draw order: the enemies place by place, then the character's side. A later card that jumps
// towards an earlier one must not reach its name or its bar.
TEST_F(FightStageTest, CardsStandByTheirNumberAndNoLungeCoversAnotherCardsNameOrBar) {
    FightManager& manager = Manager();
    Object& places = *manager.mEnemyGroupNodeParent;
    auto& lineup = places.Require<FightLineup>();
    const float middle = OnScreen(Panel()).Center().x;
    for (int count = 1; count <= 6; ++count) {
        lineup.SetCount(count);
        float rowSum[2] = {0, 0};
        int rowCount[2] = {0, 0};
        for (int i = 0; i < count; ++i) {
            // Places 0 to 2 form the first row and 3 to 5 the second: a count of five adds three
            // centres to rowSum[0] and two to rowSum[1], and each average must fall on the middle.
            rowSum[i / 3] += OnScreen(places.Child(i)).Center().x;
            ++rowCount[i / 3];
        }
        for (int row = 0; row < 2; ++row) {
            // Up to a count of three the second row is empty, and its average would divide by
            // zero.
            if (rowCount[row] == 0) continue;
            EXPECT_NEAR(rowSum[row] / static_cast<float>(rowCount[row]), middle, 0.5f) << count;
        }
        // Both sides are truth values: the first place must be enlarged at a count of one and must
        // not be at two to six.
        EXPECT_EQ(places.Child(0).transform.localScale.x > 1, count == 1) << count;
    }

    const std::pair<const char*, std::function<void()>> fights[] = {
        {"six monsters",
         [&] {
             manager.StartFightLogic(HILLS);
             driver.Step();
             MakeSafe();
             // Each wave brings at least one monster, so eight more are enough to fill all six
             // places whatever sizes are drawn.
             for (int wave = 0; wave < 8; ++wave) manager.SpawmEnemyGroup(HILLS);
         }},
        {"a boss", [&] { manager.StartBossFight(FIRST_BOSS); }},
    };
    // Added before either fight starts, so the active pet stands beside the character in both.
    SaveDataManager::Instance().saveData->pets.push_back(
        std::make_shared<PetAttri>(PetAttri{.ID = SPROUT, .Name = "笋娃", .Level = 1, .IsActive = 1}));
    for (const auto& [fight, start] : fights) {
        start();
        driver.Wait(0.5);
        if (manager.mMainFightEntity) MakeSafe();
        driver.Wait(3);
        std::vector<FightControllerBase*> cards;
        for (const auto* group : {&manager.mEnemyGroup, &manager.mFriendGroup}) {
            for (const auto& card : *group) cards.push_back(card.Get());
        }
        // Six monsters, the character and the pet make eight; the boss, the character and the pet
        // make three.
        ASSERT_EQ(cards.size(), fight == std::string("a boss") ? 3u : 8u) << fight;
        // Sorts by camp, then monsters by place. Cards on the character's side share the key 0, so
        // their order among themselves is open; that does no harm, as only monsters are tested as
        // the card underneath.
        std::ranges::sort(cards, {}, [](FightControllerBase* card) {
            return std::pair(card->mFightCamp, card->mFightCamp == FightCamp::Monster ? card->mPosTag : 0);
        });
        for (std::size_t later = 0; later < cards.size(); ++later) {
            engine::Rect jumped = Drawn(*cards[later]);
            // The camp's numeric value gives the jump its direction, so changing the enum's values
            // changes what is tested. Only the copied rectangle moves; the card stays where it is.
            const float jump = static_cast<float>(cards[later]->mFightCamp) * LUNGE;
            jumped.min.y += jump;
            jumped.max.y += jump;
            for (std::size_t earlier = 0; earlier < cards.size(); ++earlier) {
                if (earlier == later) continue;
                const bool drawnUnder = earlier < later && cards[earlier]->mFightCamp == FightCamp::Monster;
                if (!drawnUnder) continue;
                for (Object* part : {&cards[earlier]->mDisplayName->GetObject(),
                                     &cards[earlier]->mBloodBarFrame->GetObject()}) {
                    if (!part->IsShown()) continue;
                    EXPECT_TRUE(jumped.Intersect(OnScreen(*part)).IsEmpty())
                        << fight << ": card " << later << " reaches " << part->name << " of card " << earlier;
                }
            }
        }
        manager.StopFightLogic();
    }
}

// The blessing's badge and the map button stand over the stage's upper corners; the numbers that rise from
// the upper row of a full fight, several at once, pass under neither.
TEST_F(FightStageTest, FloatingNumbersOfTheUpperRowStayClearOfTheBadges) {
    FightManager& manager = Manager();
    manager.StartFightLogic(HILLS);
    driver.Step();
    MakeSafe();
    for (int wave = 0; wave < 8; ++wave) manager.SpawmEnemyGroup(HILLS);
    driver.Wait(0.5);
    std::vector<engine::Rect> badges;
    for (const char* path : {"Canvas/BlessIcon/Icon", "Canvas/BlessIcon/Icon/Time",
                             "Canvas/MiniMap/MapButton", "Canvas/MiniMap/MapButton/Label"}) {
        Object* badge = Object::Find(path);
        ASSERT_NE(badge, nullptr) << path;
        badges.push_back(OnScreen(*badge));
    }
    int upper = 0;
    for (const auto& card : manager.mEnemyGroup) {
        if (card->mPosTag >= 3) continue;
        ++upper;
        // Three numbers on each of the three upper cards put nine in the air together, with many
        // digits to make them wide.
        for (int hit = 0; hit < 3; ++hit)
            card->mFightEntity->ShowDamageText(-888888, &card->GetObject(), DamageType::Critical);
    }
    ASSERT_EQ(upper, 3);
    float worst = 0;
    // Checked frame by frame, since a rising number may touch a badge only briefly. The texts are
    // looked up anew each time because they can come and go.
    for (int frame = 0; frame < 90; ++frame) {
        driver.Step();
        for (const auto& card : manager.mEnemyGroup) {
            for (TextDamage* text : card->GetObject().GetComponentsInChildren<TextDamage>()) {
                if (!text->GetObject().IsShown()) continue;
                for (const engine::Rect& badge : badges) {
                    const engine::Rect covered = OnScreen(text->GetObject()).Intersect(badge);
                    // Keeps the height of the deepest overlap: one 40 wide and 12 high records 12.
                    if (!covered.IsEmpty()) worst = std::max(worst, covered.Size().y);
                }
            }
        }
    }
    EXPECT_EQ(worst, 0) << "a number rose this far under a badge";
    manager.StopFightLogic();
}

TEST_F(FightStageTest, ADeathTakesTheWholeCardAwayEvenlyWithoutHoles) {
    FightManager& manager = Manager();
    manager.StartBossFight(FIRST_BOSS);
    driver.Wait(0.5);
    // A passive character cannot strike the boss down while the pictures are being compared.
    MakeSafe();
    ASSERT_EQ(manager.mEnemyGroup.size(), 1u);
    Object& card = manager.mEnemyGroup[0]->GetObject();
    // The boss's card, framed and named, over a flat colour of its own.
    AddToCanvas(R"(<Object name="Green" anchor="stretch" layer="-1"><Image flat="#00FF00"/></Object>)");
    // With the backdrops gone, the green layer is what shows wherever the card leaves a pixel
    // uncovered.
    Panel().Child("Backdrops")->SetActive(false);
    const engine::Rect area = OnScreen(*card.Child("Frame"));
    engine::Offscreen screen(1080, 1920);
    const auto holes = [&] {
        screen.Draw();
        const auto picture = screen.Picture();
        int green = 0;
        // Picture rows count down from the top while canvas y counts up, so an area from y 1200 to
        // 1500 is read as rows 420 to 720.
        for (int y = static_cast<int>(1920 - area.max.y); y < static_cast<int>(1920 - area.min.y); ++y) {
            for (int x = static_cast<int>(area.min.x); x < static_cast<int>(area.max.x); ++x)
                green += picture.At(x, y) == 0xFF00FF00;
        }
        return green;
    };
    // The card may leave some green showing even when intact, so the later count is compared with
    // this one and not with zero.
    const int whole = holes();
    for (const char* part : {"Frame", "HeadIcon", "BloodBarFrame"})
        card.Child(part)->Require<engine::Dissolve>().Play();
    driver.Wait(0.55);
    // Partway through an even fade, card pixels are blends and not pure green, so the count stays
    // the same; a card eaten away in spots would raise it.
    EXPECT_EQ(holes(), whole);
    driver.Wait(0.6);
    // After 1.15 seconds in all, every pixel of the frame's rectangle must be green: 300 by 400
    // would need 120000, and anything still drawn there lowers the count.
    EXPECT_EQ(holes(), static_cast<int>(area.Size().x) * static_cast<int>(area.Size().y));
    manager.StopFightLogic();
}

}  // namespace
}  // namespace game
