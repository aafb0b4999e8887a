// Pets in the real game: a whole pet fight with a throw and a capture, the battle pet's share of loot from
// the first fight, refusals while a fight is shown, and a long random run of intakes, releases, battle
// switches and pairings after which the screen's three lists still mirror the pet list.
#include <climits>

#include "GameTest.h"
#include "character/BagItemAttr.h"
#include "character/BagItemManager.h"
#include "character/ItemData.h"
#include "character/SaveDataManager.h"
#include "core/EventDefine.h"
#include "core/GlobalEvent.h"
#include "engine/base/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fight/FightControllerBase.h"
#include "fight/FightManager.h"
#include "fight/PetEntity.h"
#include "pets/CapturePetManager.h"
#include "pets/PetAttriManager.h"
#include "pets/PetDraw.h"
#include "pets/PetManager.h"
#include "pets/PetSelect.h"
#include "pets/PetUI.h"

namespace game {
namespace {

constexpr int MEADOW = 1;
constexpr int SPROUT = 3001;
constexpr double FRAME = 1.0 / 60;

class Pets : public test::GameTest {
protected:
    Pets() {
        Play("include steps/enter.play\nwait 1");
        for (BagItemAttr& slot : *BagItemManager::Instance().bagItemAttrs) slot.clear();
    }

    static FightManager& Fight() { return Object::Find("GameLaunch")->Require<FightManager>(); }
    static PetManager& Model() { return PetManager::Instance(); }
    static PetUI& Screen() { return *Model().petUI; }
    static int Count(int id) { return BagItemManager::Instance().GetItemCountInBag(id); }
    static void Give(int id, int count) {
        BagItemAttr stack(ItemData(id), count);
        BagItemManager::Instance().AddItemToBag(stack, GlobalConfig::BAG_ITEM_TYPE);
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) driver.Step();
    }
    template <class Done>
    bool StepUntil(double seconds, Done done) {
        for (double waited = 0; waited < seconds; waited += FRAME) {
            if (done()) return true;
            driver.Step();
        }
        return done();
    }
    std::string Shot(std::string_view name) const { return (folder.Path() / name).string(); }
    static std::shared_ptr<PetAttri> Grown(int id, int sex, int level) {
        auto pet = std::make_shared<PetAttri>();
        pet->ID = id;
        PetAttriManager::RebuildPetAttri(*pet, 0);
        pet->Sex = sex;
        pet->Level = level;
        return pet;
    }
    // Each of the three lists holds one item for each pet, in the list's order, and nothing else.
    static void ExpectListsInStep() {
        const auto& pets = *Model().pets;
        for (const PetUI::ItemList* list :
             {&Screen().selectedPetsList, &Screen().siftedPetsList, &Screen().pairedPetsList}) {
            ASSERT_EQ(list->size(), pets.size());
            for (std::size_t i = 0; i < pets.size(); ++i) {
                ASSERT_TRUE((*list)[i]);
                EXPECT_EQ((*list)[i]->petSelectAttri, pets[i]) << "item " << i;
                EXPECT_EQ((*list)[i]->GetObject().SiblingIndex(), static_cast<int>(i));
            }
        }
        EXPECT_EQ(Screen().PetSelectParent->ChildCount(), static_cast<int>(pets.size()));
        EXPECT_EQ(Screen().PetPairingParent->ChildCount(), static_cast<int>(pets.size()));
        EXPECT_EQ(Screen().PairingResultParent->ChildCount(), static_cast<int>(pets.size()));
        const auto active = std::ranges::count_if(pets, [](const auto& pet) { return pet->IsActive == 1; });
        EXPECT_LE(active, 1);
        if (Model().battledPetAttri) {
            EXPECT_EQ(Model().battledPetAttri->IsActive, 1);
            EXPECT_GE(Model().PositionOf(Model().battledPetAttri.get()), 0);
        } else {
            EXPECT_EQ(active, 0);
        }
        EXPECT_LE(pets.size(), PetManager::MAX_PETS);
    }
};

TEST_F(Pets, AThrowInAPetFightCatchesTheFirstSproutAndItsCardClosesTheFight) {
    // Without a ball the button is not there, and nothing is spent.
    Fight().StartPetFight(SPROUT);
    Play("expect Canvas/Fight/Capture\nhidden Canvas/Fight/Capture/Balls/56");
    Fight().StopFightLogic();

    Give(56, 2);
    Give(57, 3);
    Fight().StartPetFight(SPROUT);
    ASSERT_TRUE(StepUntil(3, [] { return !Fight().mEnemyGroup.empty(); }));
    Play(
        "expect Canvas/Fight/Capture/Balls/56/Count 2\nexpect Canvas/Fight/Capture/Balls/57/Count 3\n"
        "hidden Canvas/Fight/Capture/Balls/58");
    Play("tap Canvas/Fight/Capture/Balls/56");
    EXPECT_EQ(Count(56), 1);
    Play("expect Canvas/Fight/Capture/Balls/56/Count 1");
    // The fight stands still while the ball flies.
    driver.Wait(1);
    for (const auto& fighter : Fight().mEnemyGroup) {
        EXPECT_EQ(fighter->mCurFightControllerState, EnumFightControllerState::Paralysis);
    }
    // With an empty list the first sprout is always caught.
    Play(
        "wait 1.2\nexpect Canvas/Fight/Capture/Caught/Window/Name 笋娃\n"
        "expect Canvas/Fight/Capture/Caught/Window/Qualities/Life 健体资质：");
    EXPECT_FALSE(FightManager::mFightLogic);
    // The pop-up that tells of the catch, at its full size, stands clear of the caught pet's picture.
    Object& popup = *Object::Find("Canvas/Popup");
    ASSERT_TRUE(popup.IsShown());
    popup.transform.localScale = Vec3(1);
    const engine::Rect picture =
        Object::Find("Canvas/Fight/Capture/Caught/Window/Frame")->transform.WorldRect();
    EXPECT_TRUE(popup.transform.WorldRect().Intersect(picture).IsEmpty());
    ASSERT_EQ(Model().pets->size(), 1u);
    EXPECT_EQ(Model().pets->front()->ID, SPROUT);
    EXPECT_EQ(Model().pets->front()->Level, 1);
    // A throw after the fight ended spends nothing; the card lies over the balls anyway.
    Fight().mPetCaptureModule->Require<CapturePetManager>().OnCatchPet(0);
    EXPECT_EQ(Count(56), 1);
    Play("tap \"收下\"\nhidden Canvas/Fight");
    ExpectListsInStep();
}

TEST_F(Pets, TheBattlePetEarnsATenthOfLootFromTheFirstFightAndCannotBeSwitchedWhileItRuns) {
    auto pet = Grown(SPROUT, 0, 1);
    pet->IsActive = 1;
    SaveDataManager::Instance().saveData->pets.push_back(pet);
    // As after a restart: the battle pet comes from the save and nothing has asked for the fight yet.
    Model().InitPetData();
    ASSERT_EQ(Model().battledPetAttri, pet);
    Fight().StartFightLogic(MEADOW);
    ASSERT_TRUE(StepUntil(3, [] { return Fight().mFriendGroup.size() == 2; }));
    GlobalEvent::DispatchEvent(EventDefine::ENEMYLOOT, {BagItemAttr(ItemData(3), 25)});
    EXPECT_EQ(pet->CurExp, 3);

    Model().selectedPetAttri = pet;
    Model().SwitchPetBattleSttus();
    EXPECT_EQ(pet->IsActive, 1);
    Model().ReleasePetLogic();
    EXPECT_EQ(Model().pets->size(), 1u);
    // The experience of a long time away may be the largest int; the pet's tenth of it still is a tenth.
    GlobalEvent::DispatchEvent(EventDefine::ENEMYLOOT, {BagItemAttr(ItemData(3), INT_MAX)});
    EXPECT_EQ(pet->Level, GlobalConfig::PET_MAX_LEVEL);
    const int kept = pet->CurExp;
    Fight().StopFightLogic();
    // Alone beside the character no more: outside a fight the pet earns nothing.
    GlobalEvent::DispatchEvent(EventDefine::ENEMYLOOT, {BagItemAttr(ItemData(3), 25)});
    EXPECT_EQ(pet->CurExp, kept);
}

TEST_F(Pets, ItemsNameTheirPetsInTheQualityColourAndTheBarsShowTheQualifications) {
    const auto white = Grown(SPROUT, 0, 1);
    white->Quality = 1;
    const auto purple = Grown(3002, 1, 1);
    purple->Quality = 4;
    // A child of a pairing may be born above 100; its bar is full, not past its end.
    purple->QualificationBody = 130;
    purple->QualificationFight = 25;
    purple->QualificationResistance = 0;
    for (const auto& pet : {white, purple}) GlobalEvent::DispatchEvent(EventDefine::PETUPDATE, {pet});
    Play("tap PetUI.petButton");
    Step(2);
    for (const auto& item : Screen().selectedPetsList) {
        const Text& name = *item->nameText;
        EXPECT_EQ(name.GetText(), item->petSelectAttri->Name);
        // White would vanish on the card without its outline; the other colours stand bare.
        if (item->petSelectAttri == white) {
            EXPECT_EQ(name.color, Screen().colorEquipLuck);
            EXPECT_GT(name.outline, 0);
        } else {
            EXPECT_EQ(name.color, Screen().colorEquipAgility);
            EXPECT_EQ(name.outline, 0);
        }
    }
    Model().selectedPetAttri = purple;
    Screen().ShowPetAttri(*purple);
    ASSERT_EQ(Screen().qualificationBars.size(), 4u);
    EXPECT_FLOAT_EQ(Screen().qualificationBars[0]->fillAmount, 1.0f);
    EXPECT_FLOAT_EQ(Screen().qualificationBars[1]->fillAmount, 0.25f);
    EXPECT_FLOAT_EQ(Screen().qualificationBars[2]->fillAmount, 0.0f);
    EXPECT_EQ(Screen().TextLifeQua->GetText(), "健体资质：130");
}

TEST_F(Pets, TheExperienceBarOfLevel21IsFullAt92609) {
    // The bar's own sum at level 21 is 92,609 in single precision; the level-up needs 92,610.
    const auto pet = Grown(SPROUT, 0, 21);
    GlobalEvent::DispatchEvent(EventDefine::PETUPDATE, {pet});
    Play("tap PetUI.petButton");
    Model().selectedPetAttri = pet;
    const auto fill = [&](int exp) {
        pet->CurExp = exp;
        Screen().ShowPetAttri(*pet);
        return Screen().ImageExpAmount->fillAmount;
    };
    EXPECT_LT(fill(92608), 1.0f);
    EXPECT_FLOAT_EQ(fill(92609), 1.0f);
    Play("expect PetUI.TextPetExp 92609/92610");
}

TEST_F(Pets, WithAnEmptyListTheButtonsDoNothingAndAReleasedPetStaysSafeToName) {
    Play("tap Canvas/Tabs/Row/Pets\nexpect Canvas/Pets/Panel/Count/Value 0/20");
    Play("tap \"出战\"\ntap \"放生\"\ntap \"配对\"");
    Model().AddPet(SPROUT);
    Step(3);
    const std::shared_ptr<PetAttri> held = Model().selectedPetAttri;
    ASSERT_TRUE(held);
    Model().ReleasePetLogic();
    EXPECT_TRUE(Model().pets->empty());
    Model().ReleasePetLogic();
    Model().SwitchPetBattleSttus();
    EXPECT_EQ(held->ID, SPROUT);
    ExpectListsInStep();
}

TEST_F(Pets, ARandomRunOfIntakesReleasesSwitchesAndPairingsKeepsTheListsInStep) {
    Play("tap Canvas/Tabs/Row/Pets");
    engine::Random::Seed(7);
    for (int round = 0; round < 300; ++round) {
        auto& pets = *Model().pets;
        const int action = engine::Random::Range(0, 10);
        if (action < 4 || pets.size() < 2) {
            GlobalEvent::DispatchEvent(EventDefine::PETUPDATE, {Grown(3001 + engine::Random::Range(0, 5),
                                                                      engine::Random::Range(0, 2), 20)});
        } else if (action < 6) {
            Model().selectedPetAttri = pets[engine::Random::Range(0, static_cast<int>(pets.size()))];
            Model().ReleasePetLogic();
        } else if (action < 8) {
            Model().selectedPetAttri = pets[engine::Random::Range(0, static_cast<int>(pets.size()))];
            Model().SwitchPetBattleSttus();
        } else {
            const auto father = pets[engine::Random::Range(0, static_cast<int>(pets.size()))];
            const auto mother = pets[engine::Random::Range(0, static_cast<int>(pets.size()))];
            GlobalEvent::DispatchEvent(EventDefine::PETUPDATE, {Grown(father->ID, 0, 1), father, mother});
        }
        // Items sometimes arrive while the next change is already made.
        if (engine::Random::Range(0, 3) == 0) Step(1);
        if (round % 25 == 0) {
            Step(2);
            ExpectListsInStep();
        }
    }
    Step(2);
    ExpectListsInStep();
}

TEST_F(Pets, TwoGrownPetsPairOnThePanelAndTheirChildShowsOnTheResultCard) {
    const auto father = Grown(SPROUT, 1, 20);
    const auto mother = Grown(SPROUT, 0, 25);
    const auto stranger = Grown(3002, 0, 30);
    for (const auto& pet : {father, mother, stranger})
        GlobalEvent::DispatchEvent(EventDefine::PETUPDATE, {pet});
    Play("tap PetUI.petButton");
    Model().selectedPetAttri = father;
    Play("tap \"配对\"\nexpect PetUI.ChoosePetPairingPanel\nshot " + Shot("pairing-choose.png"));
    // Both windows lie exactly over the pet window: none of its banner or edge shows beside them.
    const engine::Rect petWindow = Screen().petExpand->transform.WorldRect();
    const auto expectOverPetWindow = [&](const char* path) {
        const engine::Rect window = Object::Find(path)->transform.WorldRect();
        EXPECT_EQ(window.min, petWindow.min) << path;
        EXPECT_EQ(window.max, petWindow.max) << path;
    };
    expectOverPetWindow("Canvas/Pets/Pairing/Window");
    // Only the mother fits: same species, the other sex, level 20 or more.
    const PetSelect* fitting = nullptr;
    for (const auto& item : Screen().siftedPetsList) {
        EXPECT_EQ(item->GetObject().IsActive(), item->petSelectAttri == mother);
        if (item->petSelectAttri == mother) fitting = item.Get();
    }
    ASSERT_TRUE(fitting);
    Play("expect Canvas/Pets/Pairing/Window/Parents/Waiting");
    Play("tap PetUI.PetPairingParent/" + std::to_string(fitting->GetObject().SiblingIndex()));
    Play(
        "hidden Canvas/Pets/Pairing/Window/Parents/Waiting\n"
        "expect Canvas/Pets/Pairing/Window/Parents/Mother/Qualities/BodyRow/Life 强健资质：\nshot " +
        Shot("pairing.png"));
    Play(
        "tap \"确认配对\"\nhidden PetUI.ChoosePetPairingPanel\nexpect "
        "Canvas/Pets/Result/Window/Child/Level/Value Lv.1\nshot " +
        Shot("pairing-result.png"));
    expectOverPetWindow("Canvas/Pets/Result/Window");
    // The result card shows the pets inside its own list, not astride its edge over the child's qualities.
    engine::Object& list = *Screen().PairingResultParent;
    const engine::Rect view = list.Parent()->transform.WorldRect();
    for (engine::Object* item : list.Children()) {
        const engine::Rect area = item->transform.WorldRect();
        EXPECT_TRUE(view.Contains(area.min) && view.Contains(area.max - engine::Vec2(0.5f))) << item->Path();
    }
    ASSERT_EQ(Model().pets->size(), 2u);
    EXPECT_LT(Model().PositionOf(father.get()), 0);
    EXPECT_LT(Model().PositionOf(mother.get()), 0);
    const auto child = std::ranges::find_if(*Model().pets, [&](const auto& pet) { return pet != stranger; });
    ASSERT_NE(child, Model().pets->end());
    EXPECT_EQ((*child)->ID, SPROUT);
    EXPECT_EQ((*child)->Level, 1);
    EXPECT_GE((*child)->QualificationBody,
              std::max(father->QualificationBody, mother->QualificationBody) -
                  std::min(father->QualificationBody, mother->QualificationBody) / 3);
    Play("tap \"收下\"\nhidden Canvas/Pets/Result");
    Step(2);
    ExpectListsInStep();
}

TEST_F(Pets, MissedThrowsLockTheCaptureButtonOnceAndAThrowIsRolledOnlyInItsOwnFight) {
    // A throw into a fight that has ended and given way to another is never rolled: the first sprout would
    // otherwise be caught for certain.
    Give(56, 10);
    Fight().StartPetFight(SPROUT);
    ASSERT_TRUE(StepUntil(3, [] { return !Fight().mEnemyGroup.empty(); }));
    Play("tap Canvas/Fight/Capture/Balls/56\nwait 1");
    Fight().StopFightLogic();
    Fight().StartPetFight(SPROUT);
    ASSERT_TRUE(StepUntil(3, [] { return !Fight().mEnemyGroup.empty(); }));
    // Also when the next fight starts while the panel is still shown.
    Play("tap Canvas/Fight/Capture/Balls/56\nwait 1");
    Fight().StartPetFight(SPROUT);
    driver.Wait(2);
    EXPECT_TRUE(Model().pets->empty());
    EXPECT_TRUE(FightManager::mFightLogic);
    EXPECT_EQ(Count(56), 8);

    // Now the list holds a pet, so the roll counts: discarded draw, a miss, no escape; twice, 0.5 s apart.
    Model().AddPet(3002);
    PetDraw::script = {0, 999, 1, 0, 999, 1};
    Play("tap Canvas/Fight/Capture/Balls/56\nwait 0.5\ntap Canvas/Fight/Capture/Balls/56\nwait 2.2");
    EXPECT_TRUE(PetDraw::script.empty());
    EXPECT_TRUE(FightManager::mFightLogic);
    EXPECT_EQ(Model().pets->size(), 1u);
    Object& ready = Object::Find("Canvas/Fight/Capture/Catch")->Child(1);
    const bool before = ready.IsActive();
    // Locked while either cooldown runs.
    Play("wait 4.6\ntap Canvas/Fight/Capture/Catch");
    EXPECT_EQ(ready.IsActive(), before);
    // Then one action: a tap flips the two faces once.
    Play("wait 1\ntap Canvas/Fight/Capture/Catch");
    EXPECT_NE(ready.IsActive(), before);
    Fight().StopFightLogic();
}

}  // namespace
}  // namespace game
