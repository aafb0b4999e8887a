/*
 * Frames of one second are stepped while each timer callback adds its letter to a string, so a
 * result such as ".x." shows the frame in which a timer fired. The timer list is static, but it
 * advances only through an enabled Timer component, and each timer also hangs on its owner.
 */
#include "core/Timer.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"

namespace game {
namespace {

class TimerTest : public test::EngineTest {
protected:
    // Timers left by an earlier test would otherwise fire into this one.
    TimerTest() { Timer::DestroyAllTimer(); }

    TimerCallBack Note(
        char name, const std::function<void()>& then = [] {}) {
        return [this, name, then](const EventArgs&) {
            calls += name;
            then();
        };
    }
    // Frames of one second, each ended by a dot.
    std::string Seconds(int count) {
        for (int i = 0; i < count; ++i) {
            engine.Step(1);
            calls += '.';
        }
        return std::exchange(calls, "");
    }

    Timer& timer = Object::Create("Timer").AddComponent<Timer>();
    Owner owner;
    std::string calls;
};

TEST_F(TimerTest, FiresAtMostOnceAFrameAndDropsTheTimeLeftOver) {
    // Counts 0 and 1 both fire once, and -1 goes on without end, so that case stands last. At 1.5
    // seconds the timer fires in frame 2 with 0.5 over; as this is dropped, it next fires in frame
    // 4, not 3.
    const std::tuple<double, int, const char*> cases[] = {
        {2, 0, ".x....."}, {2, 1, ".x....."}, {0.1, 3, "x.x.x...."}, {1.5, -1, ".x..x..x."}};
    for (const auto& [interval, count, expected] : cases) {
        Timer::AddTimer(owner, interval, {.callBackCount = count}, Note('x'));
        EXPECT_EQ(Seconds(6), expected) << interval << " " << count;
    }
}

TEST_F(TimerTest, NeedsItsComponentItsOwnerAndItsClock) {
    Owner leaving;
    Timer::DelayCallBack(leaving, 1, Note('l'));
    Timer::DelayCallBack(owner, 1, Note('g'));
    Timer::DelayCallBack(owner, 1, true, Note('u'));
    leaving.EndUse();
    // Time that passes while the component is disabled doesn't count for any timer.
    timer.SetEnabled(false);
    EXPECT_EQ(Seconds(1), ".");
    timer.SetEnabled(true);
    engine::Time::SetScale(0);
    // At scale 0 only the timer added with true advances; the other keeps waiting until the scale
    // is back.
    EXPECT_EQ(Seconds(2), "u..");
    engine::Time::SetScale(1);
    EXPECT_EQ(Seconds(2), "g..");
}

TEST_F(TimerTest, ACallbackMayChangeTheListOrFail) {
    // This callback adds a timer and then throws. The failure is recorded, b still runs in the
    // same frame, and c comes a frame later.
    Timer::DelayCallBack(owner, 1, Note('a', [&] {
                             Timer::DelayCallBack(owner, 1, Note('c'));
                             throw std::runtime_error("late");
                         }));
    Timer::AddTimer(owner, 1, {.timerName = "self"}, Note('b', [] { Timer::DestroyTimer("self"); }));
    // The timer that moves into the place of an endless one misses that frame.
    EXPECT_EQ(Seconds(3), "ab.c..");
    EXPECT_EQ(TakeFailures(), 1);

    // e is due in the same frame, but d empties the list while it is being run through.
    Timer::DelayCallBack(owner, 1, Note('d', [] { Timer::DestroyAllTimer(); }));
    Timer::DelayCallBack(owner, 1, Note('e'));
    EXPECT_EQ(Seconds(2), "d..");
}

TEST_F(TimerTest, TimersAreFoundResetAndDestroyedByName) {
    const auto first = Timer::CallBackOfIntervalTimer(owner, 2, Note('a'), {.timerName = "tea"});
    Timer::CallBackOfIntervalTimer(owner, 2, Note('b'), {.timerName = "tea"});
    EXPECT_EQ(Timer::GetTimer("tea"), first);
    Seconds(1);
    Timer::ResetTimer("tea");
    // Without the reset both would fire in the first of these frames; the name reaches both
    // timers, not just the first.
    EXPECT_EQ(Seconds(2), ".ab.");
    Timer::DestroyTimer("tea", true);
    // With true, destroying runs the callbacks at once, before the first dot.
    EXPECT_EQ(Seconds(2), "ab..");

    EXPECT_THROW(Timer::GetTimer("tea"), std::out_of_range);
    // The handle outlives its timer: this logs an error but runs no callback.
    Timer::DestroyTimer(first, true);
    Timer::ResetTimer(first);
    EXPECT_EQ(log.Count("error: dont exist timer tea"), 2);
    EXPECT_EQ(calls, "");
}

}  // namespace
}  // namespace game
