/*
 * Checks when a scene replaces another and what survives the change. The fixture writes two scene
 * files and brings up "One" with a single probe; the tests then request loads, step frames, and
 * compare the active scene's name with the logged hooks.
 */
#include "support/ProbeTest.h"

namespace engine {
namespace {

class ScenesTest : public test::ProbeTest {
protected:
    ScenesTest() {
        folder.Write("Scenes/One.xml", R"(<Scene><Object name="A"><Probe/></Object></Scene>)");
        folder.Write("Scenes/Two.xml",
                     R"(<Scene><Object name="B"><Probe/></Object><Object name="C"/></Scene>)");
        scenes.Load("One");
        Step();
        TakeCalls();
    }

    // Initialised before the constructor body runs, which already uses it.
    Scenes& scenes = Scenes::Get();
};

TEST_F(ScenesTest, ALoadTakesEffectAfterTheFrameAndSparesWhatIsPersistent) {
    const Ref<Object> kept = &Object::Create("Kept");
    kept->persistent = true;
    When("A.Update", [&] { scenes.Load("Two"); });
    // C comes after B in the file, so finding it here shows that the whole scene is built before
    // its first Awake.
    When("B.Awake", [] { EXPECT_NE(Object::Find("C"), nullptr); });
    Step();
    EXPECT_EQ(scenes.Active(), "One");
    Step();
    EXPECT_EQ(scenes.Active(), "Two");
    // A updates once though two frames ran: the swap is done before the second frame's updates.
    EXPECT_EQ(TakeCalls(), "A.Update A.Disable A.Destroy B.Awake B.Enable B.Start B.Update");
    EXPECT_TRUE(kept);
}

TEST_F(ScenesTest, AHeldLoadWaitsAtNineTenths) {
    const auto load = scenes.LoadAsync("Two");
    load->allowSceneActivation = false;
    Step(10);
    EXPECT_EQ(load->progress, 0.9f);
    EXPECT_EQ(scenes.Active(), "One");
    load->allowSceneActivation = true;
    Step();
    EXPECT_EQ(load->progress, 1);
    EXPECT_EQ(scenes.Active(), "Two");
}

TEST_F(ScenesTest, AFaultySceneLeavesTheOldOneRunning) {
    folder.Write("Scenes/Unknown.xml", R"(<Scene><Object name="B"><Probe/><Teapot/></Object></Scene>)");
    folder.Write("Scenes/Loose.xml", "<Scene><Probe/></Scene>");
    // The three faults are an unknown component, an absent file and a component outside an object.
    // B's valid probe precedes the unknown element, yet logs no Awake, so nothing of a faulty
    // scene comes to life.
    for (const char* name : {"Unknown", "Missing", "Loose"}) {
        scenes.Load(name);
        Step(2);
        EXPECT_EQ(TakeFailures(), 1) << name;
        EXPECT_EQ(scenes.Active(), "One");
        EXPECT_EQ(TakeCalls(), "A.Update A.Update");
    }
}

}  // namespace
}  // namespace engine
