/*
 * Leases, refs and signal listeners are checked at the moments when an owner ends its use or dies.
 */
#include <gtest/gtest.h>

#include "engine/base/Owner.h"
#include "engine/base/Signal.h"

namespace engine {
namespace {

TEST(Owner, ALeaseLapsesWithTheUseAndARefWithTheLife) {
    auto owner = std::make_unique<Owner>();
    const Ref<Owner> ref = owner.get();
    const Lease first = *owner;
    owner->EndUse();
    const Lease second = *owner;
    EXPECT_TRUE(ref);
    EXPECT_FALSE(first.IsValid());
    EXPECT_TRUE(second.IsValid());

    owner.reset();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(second.IsValid());
    // Following an empty Ref throws instead of touching freed memory.
    EXPECT_THROW(ref->EndUse(), std::logic_error);
}

TEST(Signal, RunsASnapshotAndKeepsWhatTheSceneBound) {
    Signal<> signal;
    const Owner owner;
    Owner leaving;
    std::string calls;
    signal.AddListener(owner, [&] {
        // Replacing the listeners during Invoke doesn't stop "last", which is in the snapshot, but
        // a lapsed owner is still skipped. The scene's binding stays and runs first.
        signal.SetListener(owner, [&] { calls += "new "; });
        leaving.EndUse();
        calls += "first ";
    });
    signal.AddListener(leaving, [&] { calls += "lapsed "; });
    signal.AddListener(owner, [&] { calls += "last "; });
    signal.BindFromScene([&] { calls += "scene "; });

    signal.Invoke();
    signal.Invoke();
    EXPECT_EQ(calls, "scene first last scene new ");
}

}  // namespace
}  // namespace engine
