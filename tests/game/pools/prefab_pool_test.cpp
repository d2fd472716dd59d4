/*
 * Takes items out of a pool and gives them back, checking which item comes next, what the pool
 * refuses and how instances are numbered. Items returned wait in a queue, and a new one is made
 * only when that is empty.
 */
#include "game/pools/prefab_pool.h"

#include "support/engine_test.h"

namespace {

struct Spark : Component, Pooled {};
struct Puff : Component {};

struct SparkPool : PrefabPool<Spark> {
    using PrefabPool::OnInitialize;
};

class PrefabPoolTest : public EngineTest {
protected:
    PrefabPoolTest() {
        pool.prefab = [](Node& node) { node.Add<Spark>(); };
        pool.OnInitialize();
    }

    // Member initializers run before the constructor's body, so the body can already use `pool`.
    SparkPool& pool = Node::Create("Pool").Add<SparkPool>();
};

TEST_F(PrefabPoolTest, ReusesWhatCameBackOldestFirstAndOnlyOnce) {
    Spark& first = pool.Activate();
    Spark& second = pool.Activate();
    const PoolHandle handle(second);
    pool.Deactivate(second);
    // Returned twice but queued once; otherwise the third `Activate` would hand out `second` while
    // it is in use.
    pool.Deactivate(second);
    // With false the item goes back without its node being switched off.
    pool.Deactivate(first, false);
    EXPECT_FALSE(second.GetNode().IsActiveSelf());
    EXPECT_TRUE(first.GetNode().IsActiveSelf());

    EXPECT_EQ(&pool.Activate(), &second);
    // The handle belongs to the earlier use, so it stays empty though the same item is out again.
    EXPECT_FALSE(handle);
    EXPECT_EQ(&pool.Activate(), &first);
    pool.Activate();
    EXPECT_EQ(pool.ActiveCount(), 3);
    EXPECT_EQ(pool.GetNode().ChildCount(), 3);
}

TEST_F(PrefabPoolTest, NeverHandsOutAStrangerOrADestroyedItem) {
    Spark& stranger = Node::Create("Stranger").Add<Spark>();
    Spark& doomed = pool.Activate();
    pool.Deactivate(stranger);
    pool.Deactivate(doomed);
    doomed.GetNode().Destroy();

    pool.ReleaseSpawnNodeInBuild();
    const Ref<Spark> fresh = pool.Activate();
    EXPECT_THAT(fresh.Get(), testing::Not(testing::AnyOf(&stranger, &doomed)));
    EXPECT_EQ(fresh->GetNode().Parent(), nullptr);

    // Items in use must become inactive first, as `DestroyInactive` leaves active ones alone.
    pool.ClearActive();
    pool.DestroyInactive();
    Step();
    EXPECT_FALSE(fresh);
    EXPECT_EQ(pool.ActiveCount(), 0);
}

TEST_F(PrefabPoolTest, NumbersInstancesByItemTypeAndByRun) {
    EXPECT_EQ(SparkPool::IDCount(), 0);
    EXPECT_EQ(SparkPool::IDCount(), 1);
    EXPECT_EQ(PrefabPool<Puff>::IDCount(), 0);
    Restart();
    EXPECT_EQ(SparkPool::IDCount(), 0);
}

} // namespace
