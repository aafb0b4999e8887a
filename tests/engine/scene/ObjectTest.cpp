/*
 * Drives small object trees through showing, hiding, reparenting, lookup and destruction, and
 * compares the hooks that ran with an expected string. Probe components write each hook into a
 * shared log as "Name.Hook"; TakeCalls returns the log and empties it, so an expectation covers
 * the calls since the previous one. Step advances frames, and When attaches a reaction to a named
 * call, which lets a test alter the tree from inside a hook.
 */
#include "support/ProbeTest.h"

namespace engine {
namespace {

class ObjectTest : public test::ProbeTest {
protected:
    // A holds B and C, all started.
    Object& Family() {
        Object& a = Build(R"(<Object name="A"><Probe/>
            <Object name="B"><Probe/></Object><Object name="C"><Probe/></Object></Object>)");
        Step();
        // Drops the Awake, Enable, Start and first Update entries, so a test sees just what it
        // causes itself.
        TakeCalls();
        return a;
    }
};

TEST_F(ObjectTest, HooksRunInOrderAndNeverWhileHidden) {
    Object& a =
        Build(R"(<Object name="A"><Probe/><Object name="B" shown="false"><Probe/></Object></Object>)");
    EXPECT_EQ(TakeCalls(), "A.Awake A.Enable");
    a.SetActive(false);
    // B's own flag is now on, but its parent is hidden, so no hook runs until A is shown again.
    a.Child(0).SetActive(true);
    Step();
    EXPECT_EQ(TakeCalls(), "A.Disable");
    a.SetActive(true);
    // A was awake already and gets Enable alone; B is shown for the first time and gets Awake
    // first.
    EXPECT_EQ(TakeCalls(), "A.Enable B.Awake B.Enable");
    Step();
    EXPECT_EQ(TakeCalls(), "A.Start B.Start A.Update B.Update");
    a.SetActive(false);
    Step();
    a.SetActive(true);
    Step();
    // Start belongs to the first showing: the second round goes from Enable straight to Update.
    EXPECT_EQ(TakeCalls(), "A.Disable B.Disable A.Enable B.Enable A.Update B.Update");

    const Ref<Object> b = &a.Child(0);
    a.Destroy();
    // The Ref reads as empty straight after Destroy, before another frame has run.
    EXPECT_FALSE(b);
    Step(2);
    EXPECT_EQ(TakeCalls(), "A.Disable B.Disable A.Destroy B.Destroy");
}

TEST_F(ObjectTest, StartGoesByTreeOrderNotByAge) {
    Object& first = Object::Create("First");
    // Second gets its probe before First does, so ordering by age of component would start Second
    // first.
    Object::Create("Second").AddComponent<test::Probe>();
    first.AddComponent<test::Probe>();
    TakeCalls();
    Step();
    EXPECT_EQ(TakeCalls(), "First.Start Second.Start First.Update Second.Update");
}

TEST_F(ObjectTest, AHookMayChangeTheTreeThatIsBeingWalked) {
    using Act = void (*)(Object&);
    const Act nothing = [](Object&) {};
    const Act hide = [](Object& a) { a.SetActive(false); };
    const Act destroy = [](Object& a) { a.Destroy(); };
    const Act destroyB = [](Object& a) { a.Child("B")->Destroy(); };
    // Each case holds the opening act on A, the call that triggers the reaction, the reaction, and
    // the log expected after one frame. In the first, B is destroyed during A.Update, so B gets no
    // Update while C still gets its own.
    const std::tuple<Act, const char*, Act, const char*> cases[] = {
        {nothing, "A.Update", destroyB, "A.Update B.Disable B.Destroy C.Update"},
        {nothing, "B.Update", hide, "A.Update B.Update A.Disable B.Disable C.Disable"},
        {hide, "A.Disable", destroyB, "A.Disable B.Disable B.Destroy C.Disable"},
        {hide, "B.Disable", destroy, "A.Disable B.Disable A.Destroy B.Destroy C.Disable C.Destroy"},
        {hide, "A.Disable", [](Object& a) { a.SetActive(true); },
         "A.Disable A.Enable A.Update B.Update C.Update"},
        {destroyB, "B.Destroy", destroy, "B.Disable B.Destroy A.Disable C.Disable A.Destroy C.Destroy"},
        {destroy, "A.Destroy", [](Object& a) { a.Child("B")->SetParent(nullptr); },
         "A.Disable B.Disable C.Disable A.Destroy B.Destroy C.Destroy"},
    };
    for (const auto& [begin, call, reaction, expected] : cases) {
        const Ref<Object> a = &Family();
        When(call, [&, act = reaction] { act(*a); });
        begin(*a);
        Step();
        EXPECT_EQ(TakeCalls(), expected);
        // The reaction may have destroyed A already, hence the test of the Ref. The hooks that
        // this clean-up logs are discarded by the next call of Family.
        if (a) a->Destroy();
    }
}

TEST_F(ObjectTest, AnExceptionEndsOnlyItsCallback) {
    Family();
    When("B.Update", [] { throw std::runtime_error("dropped the teapot"); });
    Step();
    EXPECT_EQ(TakeCalls(), "A.Update B.Update C.Update");
    EXPECT_EQ(log.Count("[error] dropped the teapot"), 1);
    EXPECT_EQ(TakeFailures(), 1);
}

TEST_F(ObjectTest, FindingSeesOnlyWhatIsShown) {
    Object& a = Family();
    a.Child(0).SetActive(false);
    EXPECT_EQ(Object::Find("B"), nullptr);
    EXPECT_EQ(Object::Find("A/B"), nullptr);
    EXPECT_EQ(Object::Find("A/C"), &a.Child(1));
    EXPECT_EQ(Object::Find("C"), &a.Child(1));
}

TEST_F(ObjectTest, ReparentingAppendsAndKeepsThePlaceInTheWorld) {
    Object& a = Family();
    Object& other = Build(R"(<Object at="100 50" scale="2" rotation="90"><Object/></Object>)");
    Object& b = a.Child(0);
    b.transform.SetPosition({100, 70, 3});
    b.SetParent(&other);

    EXPECT_EQ(a.ChildCount(), 1);
    EXPECT_EQ(&other.Child(1), &b);
    EXPECT_LT(glm::distance(b.transform.Position(), Vec3(100, 70, 3)), 1e-3);
    // The offset from the new parent is (0, 20); turned back by 90 degrees it is (20, 0), and
    // halved by the scale of 2 it is (10, 0). The depth of 3 is not scaled.
    EXPECT_LT(glm::distance(b.transform.LocalPosition(), Vec3(10, 0, 3)), 1e-3);
    EXPECT_EQ(b.transform.WorldScale(), Vec3(1));
    EXPECT_EQ(b.transform.EulerAngles().z, 0);
    EXPECT_EQ(TakeCalls(), "");
    // B is a child of the other object by now, so this would close a cycle.
    EXPECT_THROW(other.SetParent(&b), std::logic_error);
}

}  // namespace
}  // namespace engine
