/*
 * Loads a component through a reference, either as an instance under a parent or as the bare
 * asset, and checks that both ways finish a frame later and release cleanly. The reference owns
 * what it loaded, while the returned Load merely watches it: after a release its result turns
 * null.
 */
#include "framework/assets/component_reference.h"

#include "engine/assets/assets.h"
#include "support/engine_test.h"

namespace {

struct Rig : Component {};

class ComponentReferenceTest : public EngineTest {
protected:
    ComponentReferenceTest() {
        Assets::Register("rig", [](Node& node) { node.Add<Rig>(); });
        Assets::Register("bare", [](Node&) {});
    }

    Node& parent = Node::Create("Socket");
};

} // namespace

TEST_F(ComponentReferenceTest, LoadsAndReleasesOnce) {
    const ComponentReference<Rig> reference("rig");
    // Releasing before anything was loaded must do no harm.
    reference.ReleaseInstance();
    for (const bool instantiate : {true, false}) {
        const Load<Rig> load = instantiate ? reference.InstantiateAsync(&parent) : reference.LoadAssetAsync();
        EXPECT_FALSE(reference.IsLoaded());
        Step();
        ASSERT_TRUE(reference.IsLoaded());
        EXPECT_EQ(reference.GetComponent(), load.Result());
        // An instance is live in the scene, while the loaded asset itself stays inactive.
        EXPECT_EQ(load.Result()->IsActiveAndEnabled(), instantiate);

        reference.ReleaseInstance();
        // The second release must not count again; the use count has to end at exactly 0.
        reference.ReleaseInstance();
        Step();
        EXPECT_EQ(load.Result(), nullptr);
        EXPECT_EQ(Assets::UseCount("rig"), 0);
    }
}

TEST_F(ComponentReferenceTest, CompletesEvenAfterAFailureOrItsOwnEnd) {
    // "unknown" is not registered and "bare" has no Rig. Such loads still complete, so nobody
    // waits for ever.
    for (const std::string asset : {"unknown", "bare", ""}) {
        const ComponentReference<Rig> reference(asset);
        const Load<Rig> load = reference.InstantiateAsync(&parent);
        Step();
        EXPECT_TRUE(load.IsDone());
        EXPECT_FALSE(reference.IsLoaded());
    }
    // The reference is a temporary that is gone by the end of this statement, before the load
    // completes in Step. The instance must appear all the same.
    const Load<Rig> orphan = ComponentReference<Rig>("rig").InstantiateAsync(Vector3(1, 2, 3), &parent);
    Step();
    ASSERT_NE(orphan.Result(), nullptr);
    EXPECT_EQ(orphan.Result()->GetNode().Position(), Vector3(1, 2, 3));
}
