/*
 * Checks three services that do their work as frames pass: a queue of actions filled from another
 * thread, timed waits, and updates ordered by level. Each test lets its callbacks append to one
 * string while it steps the engine, so the string shows both order and frame.
 */
#include <thread>

#include "core/CallbackHelper.h"
#include "core/RoutineHelper.h"
#include "core/UpdateExtend.h"
#include "support/EngineTest.h"

namespace game {
namespace {

class Ordered : public UpdateExtend {
public:
    void OnUpdate() override { step(); }
    std::function<void()> step;
};

class FrameServicesTest : public test::EngineTest {
protected:
    // The object is off while the component is added, so that level and step are in place before
    // it first becomes active.
    Object& AddOrdered(int level, std::function<void()> step) {
        Object& object = Object::Create("Ordered");
        object.SetActive(false);
        auto& entry = object.AddComponent<Ordered>();
        entry.callLevel = level;
        entry.step = std::move(step);
        object.SetActive(true);
        return object;
    }

    std::string calls;
};

TEST_F(FrameServicesTest, QueuedActionsRunOneAFrameOldestFirst) {
    CallbackHelper::Init();
    // The thread is joined before the first Step, so the order in the queue is fixed.
    std::thread([&] {
        CallbackHelper::Enqueue([&] {
            calls += "a";
            CallbackHelper::Enqueue([&] { calls += "c"; });
        });
        CallbackHelper::Enqueue([] { throw std::runtime_error("no reward"); });
        CallbackHelper::Enqueue({});
        CallbackHelper::Enqueue([&] { calls += "b"; });
    }).join();
    // Each dot ends a frame. The throwing and the empty action use up frames 2 and 3, b runs in
    // frame 4, and c, queued by a in frame 1, goes to the back and runs in frame 5.
    for (int frame = 0; frame < 6; ++frame) {
        Step();
        calls += ".";
    }
    EXPECT_EQ(calls, "a...b.c..");
    EXPECT_EQ(TakeFailures(), 1);
}

TEST_F(FrameServicesTest, AWaitOutlivesTheSceneUnlessCancelled) {
    const auto note = [&](const std::string& text, int number) { calls += text + std::to_string(number); };
    RoutineHelper::WaitTime(1, note, std::string("kept"), 1);
    // An empty action is accepted and does nothing when its time comes.
    RoutineHelper::WaitTime(1, {});
    RoutineHandle cancelled = RoutineHelper::WaitTime(1, note, std::string("cancelled"), 2);
    RoutineHelper::CancelWait(cancelled);
    // Cancelling a second time has no effect.
    RoutineHelper::CancelWait(cancelled);
    engine::Stage::Get().DestroyAll(false);
    Wait(0.9);
    EXPECT_EQ(calls, "");
    Wait(0.1);
    EXPECT_EQ(calls, "kept1");
}

TEST_F(FrameServicesTest, OrderedUpdatesGoByLevelAndMayChangeTheirList) {
    Object& last = AddOrdered(9, [&] { calls += "9"; });
    // Switched off after it was registered, this entry is still called: the first frame gives 19.
    AddOrdered(1, [&] { calls += "1"; }).SetActive(false);
    Step();
    Ref<Object> doomed = &last;
    AddOrdered(5, [&] {
        calls += "5";
        // The reference turns null once its object is destroyed, so the list is changed in one
        // frame only.
        if (!doomed) return;
        doomed->Destroy();
        for (int i = 0; i < 3; ++i) AddOrdered(7, [&] { calls += "7"; });
    });
    Step(2);
    // The second frame gives 15777: the destroyed 9 is no longer called, and the three entries
    // added during the walk already run in it. The third frame repeats this.
    EXPECT_EQ(calls, "191577715777");
}

}  // namespace
}  // namespace game
