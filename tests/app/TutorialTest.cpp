// The tutorial in the real menu scene: the question for a new character, the steps kept in the record, and
// the guide's hole on the avatar, through which alone a tap reaches the map.
#include "GameTest.h"
#include "character/SaveDataManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "screens/TeachMananger.h"
#include "screens/TeachUI.h"

namespace game {
namespace {

class Tutorial : public test::GameTest {
protected:
    void Arrive() { Play("include steps/choose.play\ntap LoadGameUI.createStartButton\nscene MenuScene"); }
    static SaveData& Save() { return *SaveDataManager::Instance().saveData; }
    static Vec3 WalkTarget() { return Object::Find("Player/Target")->transform.Position(); }
    static Vec2 AvatarOnScreen() {
        return engine::Camera::Main()->WorldToScreen(Object::Find("Player/Circle")->transform.Position());
    }
};

TEST_F(Tutorial, NewCharacterIsAskedAndSkippingEndsTheQuestion) {
    Arrive();
    Play("expect TeachUI.AskTeachPanel\ntap \"跳过\"\nhidden TeachUI.AskTeachPanel");
    EXPECT_TRUE(Save().TeachEndFlag);
}

TEST_F(Tutorial, EnteringKeepsTheStepsOfTheRecordAndTheFullListHasEveryStepUndone) {
    Arrive();
    // One step is marked done first, so that the checks after entering can tell a kept record from
    // a fresh one.
    Save().TeachDict[1]["1_0"] = true;
    Play("tap \"进入引导\"\nhidden TeachUI.AskTeachPanel");
    TeachUI& teach = *TeachMananger::Instance().teachUI;
    ASSERT_TRUE(teach.teachDict);
    // The pointers are compared, not the contents: the screen works on the record's own
    // dictionary, so what InitTeachDict does through the screen shows up in Save().
    EXPECT_EQ(teach.teachDict.get(), &Save().TeachDict);
    EXPECT_TRUE(Save().TeachDict.at(1).at("1_0"));
    EXPECT_FALSE(Save().TeachEndFlag);

    // Starts the list over: 1_0, true a moment ago, must be false among the 37 steps.
    teach.InitTeachDict();
    std::size_t steps = 0;
    for (const auto& [number, keys] : Save().TeachDict) {
        for (const auto& [key, done] : keys) {
            EXPECT_TRUE(key.starts_with(std::to_string(number) + "_")) << key;
            EXPECT_FALSE(done) << key;
        }
        steps += keys.size();
    }
    EXPECT_EQ(Save().TeachDict.size(), 4u);
    EXPECT_EQ(steps, 37u);
    EXPECT_TRUE(Save().TeachDict.at(3).contains("3_7"));
}

TEST_F(Tutorial, GuideHoleFollowsTheAvatarAndOnlyTapsInsideItReachTheMap) {
    Arrive();
    Play("tap \"进入引导\"\nexpect Canvas/Teach/Guide\nwait 0.2");
    const Vec3 before = WalkTarget();
    // Both taps miss the hole, one by 320 sideways and the other by 260 vertically, so the walk
    // target must stay exactly as it was.
    driver.TapAt(AvatarOnScreen() + Vec2(320, 0));
    driver.TapAt(AvatarOnScreen() + Vec2(0, -260));
    EXPECT_EQ(WalkTarget(), before);

    // Kept in a variable, because the avatar may leave this spot after the tap, while the check
    // below still needs the tapped point.
    const Vec2 inside = AvatarOnScreen() + Vec2(20, 90);
    driver.TapAt(inside);
    EXPECT_NE(WalkTarget(), before);
    EXPECT_NEAR(engine::Camera::Main()->WorldToScreen(WalkTarget()).y, inside.y, 1);

    // Finishing the guide sets the same flag as skipping the question does; entering alone leaves
    // it false.
    Play("tap \"开始冒险\"\nhidden Canvas/Teach/Guide\nhidden TeachUI.AskTeachPanel");
    EXPECT_TRUE(Save().TeachEndFlag);
}

}  // namespace
}  // namespace game
