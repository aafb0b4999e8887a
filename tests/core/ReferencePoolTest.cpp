/*
 * Objects go round through Acquire and Release, and each use() and free() call leaves a letter in
 * the object's history, which shows what the pool did and when. Types are pooled apart, and each
 * collection keeps its own counts.
 */
#include <gtest/gtest.h>

#include "core/ReferencePool.h"

namespace game {
namespace {

struct Arrow : IReference {
    void use() override { history += "u"; }
    void free() override { history += "f"; }
    std::string history;
};
struct FireArrow : Arrow {};

class ReferencePoolTest : public testing::Test {
protected:
    // The pools are static and outlive a test, so leftovers would upset the order and the counts.
    ReferencePoolTest() { ReferencePool::ClearAll(); }
};

TEST_F(ReferencePoolTest, HandsOutTheOldestOfTheSameTypeAndHoldsNoneTwice) {
    const auto a = ReferencePool::Acquire<Arrow>();
    const auto b = ReferencePool::Acquire<Arrow>();
    const std::shared_ptr<Arrow> fire = ReferencePool::Acquire<FireArrow>();
    const engine::Lease firstUse = *a;
    // fire is released through a pointer to Arrow, yet must go to the FireArrow pool: the object's
    // real type decides.
    for (const auto& arrow : {fire, a, b}) ReferencePool::Release(arrow);
    EXPECT_THROW(ReferencePool::Release(b), std::logic_error);
    EXPECT_THROW(ReferencePool::Release(nullptr), std::logic_error);

    EXPECT_EQ(ReferencePool::Acquire<Arrow>(), a);
    EXPECT_EQ(ReferencePool::Acquire<Arrow>(), b);
    EXPECT_EQ(ReferencePool::Acquire<Arrow>()->history, "u");
    EXPECT_EQ(ReferencePool::Acquire<FireArrow>(), fire);
    // The rejected second release of b still called free() before it threw, hence "uffu" against
    // "ufu" for a.
    EXPECT_EQ(a->history + " " + b->history, "ufu uffu");
    EXPECT_FALSE(firstUse.IsValid());
}

TEST_F(ReferencePoolTest, ACollectionIsStockedAndThinnedWithItsOwnTypeOnly) {
    const auto arrows = ReferencePool::Collection(typeid(Arrow));
    arrows->Add<Arrow>(3);
    EXPECT_THROW(arrows->Add<FireArrow>(1), std::logic_error);
    EXPECT_THROW(arrows->Acquire<FireArrow>(), std::logic_error);
    EXPECT_EQ(ReferencePool::Acquire<Arrow>()->history, "u");
    // Three were stocked and one is in use, so only two can go, though five are asked for.
    arrows->Remove(5);
    EXPECT_EQ(arrows->AddRefCount(), 3);
    EXPECT_EQ(arrows->RemoveRefCount(), 2);
    EXPECT_EQ(arrows->CurrUsingRefCount(), 1);
}

}  // namespace
}  // namespace game
