/*
 * Rows are built from a small prefab, parked with PushObj and taken back with GetObj or
 * GetObjSync. A parked row has to be hidden, lose its leases and return in the order of parking,
 * and a destroyed one must not return at all. Hooks set with When cut into the pool's own calls,
 * so that nested use is covered too.
 */
#include "core/PoolManager.h"
#include "support/ProbeTest.h"

namespace game {
namespace {

class PoolManagerTest : public test::ProbeTest {
protected:
    PoolManagerTest() { folder.Write("Row.xml", "<Object><Probe/><Object/></Object>"); }

    static Object* Take() { return PoolManager::GetObjSync("Row"); }
    static void Park(Object* row) { PoolManager::PushObj("Row", *row); }
};

TEST_F(PoolManagerTest, LoadsLaterButReusesAtOnceOldestFirst) {
    const Owner owner;
    std::vector<Object*> rows;
    const auto get = [&] { PoolManager::GetObj(owner, "Row", [&](Object* row) { rows.push_back(row); }); };
    get();
    get();
    EXPECT_TRUE(rows.empty());
    Step();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0]->name, "Row");

    const engine::Lease firstUse = rows[1]->Child(0);
    Park(rows[1]);
    Park(rows[0]);
    EXPECT_FALSE(rows[0]->IsShown());
    EXPECT_FALSE(firstUse.IsValid());
    get();
    get();
    // rows[1] was parked first, so it comes back first. No Step lies between, so a parked row is
    // delivered inside GetObj itself.
    EXPECT_THAT(rows, testing::ElementsAre(rows[0], rows[1], rows[1], rows[0]));
    EXPECT_TRUE(rows[0]->IsShown());
    EXPECT_EQ(rows[0]->Parent(), nullptr);
}

TEST_F(PoolManagerTest, NeverHoldsAnObjectTwice) {
    Object* row = Take();
    // Parking disables the row, so this hook parks it again from inside the first Park. After
    // three pushes the row may still be handed out only once.
    When("Row.Disable", [&] { Park(row); });
    Park(row);
    Park(row);
    EXPECT_EQ(Take(), row);
    EXPECT_NE(Take(), row);
}

TEST_F(PoolManagerTest, NeverHandsOutADestroyedObject) {
    const std::function<void(Object*)> ways[] = {
        [](Object* row) {
            Park(row);
            row->Destroy();
        },
        [](Object* row) {
            row->Destroy();
            Park(row);
        },
        [](Object* row) {
            Park(row);
            engine::Stage::Get().DestroyAll(false);
        },
        [](Object* row) {
            When("Row.Destroy", [row] { Park(row); });
            row->Destroy();
        },
        [](Object* row) {
            Park(row);
            // The hook runs during the next Take: the row is destroyed and the pool cleared while
            // it is being handed out.
            When("Row.Enable", [row] {
                row->Destroy();
                PoolManager::Clear();
            });
        },
    };
    for (const auto& lose : ways) {
        const Ref<Object> lost = Take();
        lose(lost.Get());
        Step();
        const Ref<Object> next = Take();
        Step();
        EXPECT_FALSE(lost);
        EXPECT_TRUE(next->IsShown());
    }
}

}  // namespace
}  // namespace game
