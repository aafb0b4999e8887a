/*
 * Checks how coroutines started on a component are resumed, stopped and isolated from each other.
 * The routines append marks to the string steps as they pass their waits, so its content tells how
 * far each has come at a given frame. Step advances by frames and Wait by seconds, while the time
 * scale stretches or stalls the scaled waits.
 */
#include "engine/scene/Time.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class SchedulerTest : public test::EngineTest {
protected:
    // The callback is taken by value so that it lives in the coroutine's frame; a reference to the
    // caller's temporary would dangle after the first wait.
    Routine Count(std::function<void()> inSecondStep) {
        steps += "1";
        co_await WaitSeconds(0.5);
        inSecondStep();
        steps += "2";
        co_await NextFrame();
        steps += "3";
    }

    Routine WaitInEveryWay() {
        co_await WaitUnscaledSeconds(0.1);
        steps += "unscaled ";
        auto released = [this] { return steps.ends_with("go "); };
        co_await WaitUntil(released);
        steps += "until ";
        co_await WaitSeconds(0.1);
        steps += "scaled";
    }

    static Component& NewHost() { return Object::Create("Host").AddComponent<Component>(); }

    std::string steps;
};

TEST_F(SchedulerTest, TheFirstStepRunsAtOnceAndAWaitEndsOnItsFrame) {
    const RoutineHandle handle = NewHost().StartRoutine(Count([] {}));
    EXPECT_EQ(steps, "1");
    // The wait of 0.5 seconds ends on the 30th frame, which fits frames of a sixtieth of a second.
    Step(29);
    EXPECT_EQ(steps, "1");
    Step();
    EXPECT_EQ(steps, "12");
    EXPECT_TRUE(handle.IsRunning());
    Step();
    EXPECT_EQ(steps, "123");
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(SchedulerTest, AStepThatEndsItsOwnRoutineRunsToItsNextWait) {
    Component* host = nullptr;
    RoutineHandle handle;
    const std::function<void()> endings[] = {
        [&] { handle.Stop(); },
        [&] { host->GetObject().Destroy(); },
        [&] { host->GetObject().EndUseOfTree(); },
        [&] {
            host->GetObject().SetActive(false);
            host->GetObject().SetActive(true);
        },
    };
    for (const auto& ending : endings) {
        host = &NewHost();
        handle = host->StartRoutine(Count(ending));
        Wait(1);
        // The mark 2 is still written after the ending, because a running step goes on to its next
        // co_await. The 3 is missing because the routine is not resumed there, even when the host
        // was hidden and shown again at once.
        EXPECT_EQ(std::exchange(steps, ""), "12");
    }
}

TEST_F(SchedulerTest, AFailingRoutineLeavesTheOthersRunning) {
    Component& host = NewHost();
    host.StartRoutine(Count([] { throw std::runtime_error("tripped"); }));
    host.StartRoutine(Count([&] {
        // Fifty new calls are scheduled from within a running step, so the scheduler must bear
        // growth during its own walk.
        for (int i = 0; i < 50; ++i) Invoke(host, 0, [] {});
    }));
    Wait(1);
    // Both routines write 1; the first throws before its 2, and the second goes on to 2 and 3.
    EXPECT_EQ(steps, "1123");
    EXPECT_EQ(TakeFailures(), 1);
}

TEST_F(SchedulerTest, OnlyScaledWaitsStallInAPause) {
    Time::SetScale(0);
    NewHost().StartRoutine(WaitInEveryWay());
    Wait(1);
    // Fulfils the predicate of WaitUntil, which is checked even though the clock stands still.
    steps += "go ";
    Wait(1);
    EXPECT_EQ(steps, "unscaled go until ");
    Time::SetScale(1);
    Wait(0.1);
    EXPECT_EQ(steps, "unscaled go until scaled");
}

TEST_F(SchedulerTest, RepeatingCallsSurviveHidingAndKeepTheirPace) {
    Component& host = NewHost();
    int calls = 0;
    InvokeRepeating(host, 1, 0.025, [&] { ++calls; });
    host.GetObject().SetActive(false);
    Wait(2);
    // One call at 1 second and 40 more up to 2 seconds, since 1 / 0.025 = 40. An interval is one
    // and a half frames, so rounding each up to two frames would give just 31.
    EXPECT_EQ(calls, 41);
    host.GetObject().Destroy();
    Wait(1);
    EXPECT_EQ(calls, 41);
}

}  // namespace
}  // namespace engine
