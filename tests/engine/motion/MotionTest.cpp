/*
 * Tweens, animation clips and particle bursts are run for set times and compared with values
 * worked out by hand. Tweens report through a shared counter, which shows whether each one
 * finished or was dropped.
 */
#include "engine/motion/Animator.h"
#include "engine/motion/Particles.h"
#include "engine/motion/Tween.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class MotionTest : public test::EngineTest {
protected:
    float DistanceTo(Vec3 point) { return glm::distance(transform.Position(), point); }

    Owner owner;
    Object& target = Object::Create("Target");
    Transform& transform = target.transform;
    int done = 0;
    Tween::Done count = [this] { ++done; };
};

TEST_F(MotionTest, TweensStackAndGoOnWhileHidden) {
    // The first two tweens move the same target, so each must add its share instead of setting the
    // position.
    Tween(owner, target, 1, ease::InQuad).Move({100, 0, 0}, count);
    Tween(owner, target, 1, ease::Linear).LocalJump({0, 40, 0}, 30, count);
    Tween(owner, target, 1, ease::OutElastic).Scale(Vec3(2), count);
    target.SetActive(false);
    Wait(0.15);
    // The elastic curve shoots past its goal of 2 before it settles.
    EXPECT_GT(transform.localScale.x, 2);
    Wait(0.35);
    // Halfway, InQuad gives 0.25 of 100, and the jump gives 20 of its 40 plus its full height of
    // 30.
    EXPECT_LT(DistanceTo({25, 50, 0}), 1e-2);
    EXPECT_EQ(done, 0);
    Wait(0.5);
    EXPECT_LT(DistanceTo({100, 40, 0}), 1e-2);
    EXPECT_EQ(transform.localScale, Vec3(2));
    EXPECT_FALSE(transform.restingScale);
    EXPECT_EQ(done, 3);
}

TEST_F(MotionTest, PunchesEndWhereTheyBeganEvenWhenCutShort) {
    Tween(owner, target, 0.3f).Punch({30, 0}, count);
    Wait(0.1);
    EXPECT_NEAR(transform.nudge.x, 30, 1e-2);
    RoutineHandle second = Tween(owner, target, 0.3f).Punch({0, 50}, count);
    Wait(0.1);
    // Stopped 0.1 seconds in, the second punch must take back its own nudge without calling count,
    // so only the first one is counted.
    second.Stop();
    Wait(0.2);
    EXPECT_EQ(transform.nudge, Vec2(0));
    EXPECT_EQ(transform.Position(), Vec3(0));
    EXPECT_EQ(done, 1);
}

TEST_F(MotionTest, ATweenIsDroppedWithItsOwnerOrItsTarget) {
    Tween(owner, target, 1, ease::Linear).Move({100, 0, 0}, count);
    Wait(0.5);
    // Stops the move at 50. The same owner can start new tweens straight away.
    owner.EndUse();
    Tween(owner, target, 0.5f).Scale(Vec3(2), [&] {
        EXPECT_LT(DistanceTo({50, 0, 0}), 1e-2);
        target.Destroy();
    });
    // Still running when the scale tween ends after 0.5 seconds and destroys the target, so it is
    // never counted.
    Tween(owner, target, 1).Punch({5, 5}, count);
    Wait(2);
    EXPECT_EQ(Object::Find("Target"), nullptr);
    EXPECT_EQ(done, 0);
}

TEST_F(MotionTest, ClipsPlayInNumberOrderAndCrossFade) {
    // Sorted as text, "10" would come before "2" and the last frame would be the wrong one.
    for (const char* frame : {"10", "2"}) {
        folder.Write("Clip/" + std::string(frame) + ".svg", R"(<svg width="8" height="8"/>)");
    }
    auto& animator = Build(R"(<Object><Animator clips="a:Clip b:Clip"/></Object>)").Require<Animator>();
    EXPECT_EQ(animator.clips.at("a").back()->path, "Clip/10");
    animator.Play("a");
    animator.CrossFade("b", 0.2f);
    Wait(0.1);
    EXPECT_EQ(animator.Current() + animator.Next(), "ab");
    Wait(0.2);
    EXPECT_EQ(animator.Current() + animator.Next(), "b");
    // b has run for 0.3 seconds since the fade began. At 1.5 rounds its two frames take 0.2
    // seconds a round, and the value doesn't wrap at 1.
    EXPECT_NEAR(animator.NormalizedTime(), 1.5, 1e-3);
    EXPECT_THROW(animator.Play("c"), std::runtime_error);
}

TEST_F(MotionTest, APausedBurstKeepsItsAge) {
    auto& particles = target.AddComponent<Particles>();
    particles.Play();
    Wait(0.3);
    particles.Pause();
    Wait(1);
    particles.Play();
    Wait(0.1);
    // The burst's age is 0.3 + 0.1 seconds; had the pause counted, it would be 1.4 and the burst
    // over.
    EXPECT_TRUE(particles.IsPlaying());
    Wait(0.2);
    EXPECT_FALSE(particles.IsPlaying());
}

}  // namespace
}  // namespace engine
