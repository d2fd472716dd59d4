/*
 * Drives nodes, components and scenes through whole frames and compares the hooks that ran, in
 * order, with an expected list. Witness components append their hooks to the fixture's trace and
 * can run a reaction inside a chosen one, which is how the tests destroy, move or throw in the
 * middle of a frame. Step and Run advance the engine, and TakeTrace empties the trace so that the
 * next comparison sees new entries alone. The last test checks pool handles without the engine
 * fixture.
 */
#include "engine/core/pool_handle.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Trace = std::vector<std::string>;

// Writes down its hooks, and runs `react` in the one that is named `reactTo`.
struct Witness : Component {
    Witness(Trace& trace, std::string label) : trace(trace), label(std::move(label)) {}

    void Note(const std::string& hook) {
        // The hook is noted before the reaction runs, so it stays in the trace even when the
        // reaction throws or destroys this component.
        trace.push_back(label + ' ' + hook);
        if (hook == reactTo) react();
    }

    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnFocus(bool focused) override { Note(focused ? "focus" : "blur"); }
    void OnQuit() override { Note("quit"); }

    Trace& trace;
    std::string label;
    // While this is empty it matches no hook, so `react` may stay unset.
    std::string reactTo;
    std::function<void()> react;
};

class SceneTest : public EngineTest {
protected:
    // The label is the node's name at this moment; a trace entry such as "a update" is built from
    // it.
    Witness& AddWitness(Node& node) { return node.Add<Witness>(trace, node.Name()); }
    Trace TakeTrace() { return std::exchange(trace, {}); }

    Trace trace;
};

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-4f) << actual.x << ", " << actual.y << ", " << actual.z;
}

} // namespace

TEST_F(SceneTest, HooksRunInOrderOnceTheWholeSceneIsBuilt) {
    Scenes::Register("Main", [this] {
        Node& a = Node::Create("a");
        AddWitness(a);
        AddWitness(a.AddChild("b"));
        // Building the scene runs no hooks, so a component's OnCreated can count on nodes that are
        // added after its own.
        EXPECT_THAT(trace, IsEmpty());
    });
    Scenes::Load("Main");
    Step();
    // Each phase passes over the whole scene, parent before child, before the next phase begins.
    EXPECT_THAT(TakeTrace(), ElementsAre("a created", "b created", "a enabled", "b enabled", "a start", "b start",
                                         "a update", "b update", "a late", "b late"));

    app->SetFocused(false);
    app->SetPaused(true);
    // A frame while paused adds neither an update nor a late update, and nor does the one after
    // Quit. The quit hooks run in reverse, child before parent.
    Step();
    app->SetPaused(false);
    app->Quit();
    Step();
    EXPECT_THAT(TakeTrace(),
                ElementsAre("a blur", "b blur", "a pause", "b pause", "a resume", "b resume", "b quit", "a quit"));
}

TEST_F(SceneTest, AnInactiveBranchSleepsUntilItIsActivated) {
    Node& parent = Instantiate([this](Node& node) {
        AddWitness(node.AddChild("a"));
        // Deactivating inside the template comes before any hook, so even OnCreated is held back
        // until the branch is first activated.
        node.SetActive(false);
    });
    Step();
    EXPECT_THAT(TakeTrace(), IsEmpty());
    EXPECT_TRUE(parent.Child(0).IsActiveSelf());
    EXPECT_FALSE(parent.Child(0).IsActiveInHierarchy());

    // Enabling and disabling take effect within each call, while OnStart waits for the next frame.
    // OnCreated and OnStart therefore appear once, although the branch is activated twice.
    for (const bool active : {true, false, true}) parent.SetActive(active);
    Step();
    EXPECT_THAT(TakeTrace(),
                ElementsAre("a created", "a enabled", "a disabled", "a enabled", "a start", "a update", "a late"));

    Node& hidden = Node::Create("hidden");
    hidden.SetActive(false);
    // Moving under an inactive parent disables the branch just as deactivating it would, though
    // its own flag stays set.
    parent.SetParent(&hidden);
    Step();
    EXPECT_THAT(TakeTrace(), ElementsAre("a disabled"));
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameAndEmptiesReferences) {
    Node& parent = Node::Create("parent");
    const Ref<Witness> child = AddWitness(parent.AddChild("a"));
    Step();
    trace.clear();

    parent.Destroy();
    // Asking twice must not run the hooks twice. The child counts as doomed at once, yet it still
    // gets the update and late update of this frame.
    parent.Destroy();
    EXPECT_TRUE(child);
    EXPECT_TRUE(child->IsDoomed());
    Step();
    EXPECT_THAT(TakeTrace(), ElementsAre("a update", "a late", "a disabled", "a destroyed"));
    // A Ref goes empty when its object is destroyed, and using it then throws instead of reaching
    // freed memory.
    EXPECT_EQ(child, nullptr);
    EXPECT_THROW(child->Note("used"), std::logic_error);
}

TEST_F(SceneTest, DelayedDestructionCountsScaledTime) {
    const Ref<Node> node = Node::Create("node");
    node->DestroyAfter(1);
    Time::SetScale(2);
    // At scale 2, 0.45 seconds count as 0.9, short of the 1 asked for; another 0.1 brings the
    // total to 1.1. In unscaled time the node would still be there at 0.55.
    Run(0.45f);
    EXPECT_TRUE(node);
    Run(0.1f);
    EXPECT_FALSE(node);
}

TEST_F(SceneTest, AComponentCanBeDestroyedAlone) {
    Node& node = Node::Create("a");
    // Destroyed before its first frame, the component still lives through that whole frame, from
    // created to destroyed. The node stays behind without it.
    AddWitness(node).Destroy();
    Step(2);
    EXPECT_THAT(trace,
                ElementsAre("a created", "a enabled", "a start", "a update", "a late", "a disabled", "a destroyed"));
    EXPECT_EQ(node.Get<Witness>(), nullptr);
}

TEST_F(SceneTest, AnyHookMayDestroyItsOwnBranch) {
    for (const char* hook : {"created", "enabled", "start", "update", "late", "disabled", "destroyed"}) {
        const Ref<Node> top = Instantiate([&](Node& node) {
            Witness& witness = AddWitness(node.AddChild("a"));
            witness.reactTo = hook;
            // The reaction takes the whole branch away, including the witness whose hook is still
            // running and the sibling "b", which may not have had its turn yet.
            witness.react = [&node] { node.DestroyImmediate(); };
            AddWitness(node.AddChild("b"));
        });
        Step();
        // The "disabled" and "destroyed" reactions need something to set them off. With the other
        // hooks the branch is already gone here, so `top` is empty.
        if (top) top->Child(0).Destroy();
        Step(2);
        EXPECT_FALSE(top) << hook;
        for (const std::string label : {"a", "b"}) {
            // The counts are compared with each other, not with 1: when "a" destroys the branch in
            // its created hook, "b" may never be created, and then must not be told that it is
            // destroyed.
            EXPECT_EQ(std::ranges::count(trace, label + " destroyed"), std::ranges::count(trace, label + " created"));
        }
        trace.clear();
    }
}

TEST_F(SceneTest, ADestroyedHookCanRescueWhatItBorrowed) {
    Node& rig = Node::Create("rig");
    Witness& owner = AddWitness(rig);
    const Ref<Witness> glow = AddWitness(rig.AddChild("glow"));
    owner.reactTo = "destroyed";
    // A parent's destroyed hook runs before those of its children, so the child can still be moved
    // to the root here, which lifts its doom and leaves it active.
    owner.react = [&] { glow->GetNode().SetParent(nullptr); };

    rig.Destroy();
    Step();
    ASSERT_TRUE(glow);
    EXPECT_TRUE(glow->IsActiveAndEnabled());
    EXPECT_FALSE(glow->IsDoomed());
}

TEST_F(SceneTest, WhatHasHadItsDestroyedHookIsBeyondRescue) {
    Node& rig = Node::Create("rig");
    const Ref<Witness> glow = AddWitness(rig.AddChild("glow"));
    // Siblings are destroyed in order, so "glow" has had its destroyed hook by the time this one
    // runs, and moving it no longer saves it.
    Witness& owner = AddWitness(rig.AddChild("later"));
    owner.reactTo = "destroyed";
    owner.react = [&] { glow->GetNode().SetParent(nullptr); };

    rig.Destroy();
    Step();
    EXPECT_FALSE(glow);
}

TEST_F(SceneTest, WhatIsAddedToADoomedBranchIsDoomedUntilItIsMovedOut) {
    Node& rig = Node::Create("rig");
    rig.Destroy();
    Witness& glow = AddWitness(rig.AddChild("glow"));
    EXPECT_TRUE(glow.IsDoomed());
    // Doom comes from the branch, not from a call on the node itself, so leaving the branch clears
    // it at once, without a frame in between.
    glow.GetNode().SetParent(nullptr);
    EXPECT_FALSE(glow.IsDoomed());
}

TEST_F(SceneTest, AThrowingHookIsLoggedAndTheFrameGoesOn) {
    Witness& faulty = AddWitness(Node::Create("a"));
    faulty.reactTo = "update";
    faulty.react = [] { throw std::runtime_error("broken"); };
    AddWitness(Node::Create("b"));
    Step();
    EXPECT_THAT(TakeLoggedErrors(), ElementsAre("broken"));
    // The exception costs the rest of that one hook: other components still get theirs, and the
    // faulty one goes on to its late update.
    EXPECT_THAT(trace, testing::IsSupersetOf({"b update", "a late"}));
}

TEST_F(SceneTest, AThrowingTemplateLeavesNothingBehind) {
    Node& parent = Node::Create("parent");
    const Template faulty = [this](Node& node) {
        AddWitness(node);
        throw std::runtime_error("broken");
    };
    // The exception reaches the caller, but the half-built node is removed from its parent first.
    // Its witness was never created, so it leaves no trace.
    EXPECT_THROW(Instantiate(faulty, &parent), std::runtime_error);
    Step();
    EXPECT_EQ(parent.ChildCount(), 0);
    EXPECT_THAT(trace, IsEmpty());
}

TEST_F(SceneTest, PlacementFollowsMirroredAndTurnedParents) {
    Node& parent = Node::Create("parent");
    Node& child = parent.AddChild("child");
    child.SetLocalPosition({1, 0, 0});
    ExpectNear(child.Position(), {1, 0, 0});

    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalScale({-2, 2, 2});
    parent.SetLocalEulerAngles({0, 0, 90});
    // Scaling turns (1, 0, 0) into (-2, 0, 0), the quarter turn makes that (0, -2, 0), and the
    // parent's position is added last.
    ExpectNear(child.Position(), {10, -2, 0});
    child.SetPosition({4, 4, 4});
    ExpectNear(child.Position(), {4, 4, 4});

    child.SetLocalEulerAngles({0, 0, 30});
    const Vector3 corner = child.TransformPoint({1, 2, 0});
    // Detaching makes the child take over the mirroring, and attaching again takes it back out.
    // The scale has the same size on each axis, so no shear arises that a position, rotation and
    // scale could not hold.
    for (Node* newParent : {static_cast<Node*>(nullptr), &parent}) {
        child.SetParent(newParent, Keep::WorldPlacement);
        ExpectNear(child.TransformPoint({1, 2, 0}), corner);
        ExpectNear(child.InverseTransformPoint(corner), {1, 2, 0});
    }
    // A node under its own child would form a cycle, so this is refused.
    EXPECT_THROW(parent.SetParent(&child), std::logic_error);
}

TEST_F(SceneTest, ChildrenKeepTheirOrderAndAreFoundByPath) {
    Node& parent = Node::Create("parent");
    for (const char* name : {"a", "b", "c"}) parent.AddChild(name);
    Node& leaf = parent.Child(1).AddChild("leaf");
    // Moving "c" to the front gives c, a, b; moving "a" to the end then gives c, b, a.
    parent.Child(2).SetAsFirstSibling();
    parent.Find("a")->SetAsLastSibling();

    EXPECT_EQ(parent.Child(0).Name() + parent.Child(1).Name() + parent.Child(2).Name(), "cba");
    EXPECT_EQ(parent.Find("b/leaf"), &leaf);
    EXPECT_EQ(parent.Find("a/leaf"), nullptr);
    EXPECT_EQ(leaf.Path(), "parent/b/leaf");
}

TEST_F(SceneTest, LoadingASceneKeepsOnlySurvivors) {
    Ref<Node> kept, dropped;
    Scenes::Register("Boot", [&] {
        dropped = Node::Create("dropped");
        kept = Node::Create("kept");
        kept->KeepAcrossScenes();
    });
    Scenes::Register("Game", [] {});
    Scenes::Load(0);
    EXPECT_THROW(Scenes::Load("Missing"), std::out_of_range);
    // Scenes are numbered in the order of registration, so 0 is "Boot", 1 is "Game" and 2 is one
    // past the end.
    EXPECT_THROW(Scenes::LoadAsync(2), std::out_of_range);

    const SceneLoad load = Scenes::LoadAsync("Game");
    // The old scene stays whole during the first frame of loading; the switch comes in the second.
    Step();
    EXPECT_TRUE(dropped);
    EXPECT_FALSE(load.IsDone());
    EXPECT_GT(load.Progress(), 0);
    Step();
    EXPECT_TRUE(load.IsDone());
    EXPECT_EQ(Scenes::ActiveIndex(), 1);
    EXPECT_FALSE(dropped);
    EXPECT_TRUE(kept);
}

TEST_F(SceneTest, ARestartForgetsTheSceneTheClockAndTheLocals) {
    struct Counter {
        int value = 0;
    };
    app->Local<Counter>().value = 7;
    const Ref<Witness> witness = AddWitness(Node::Create("a"));
    witness->GetNode().KeepAcrossScenes();
    Run(1);
    trace.clear();

    Restart();
    // A restart destroys even what was kept across scenes, and the quit hook comes first. Locals
    // are made afresh, so the counter is back at 0.
    EXPECT_THAT(trace, ElementsAre("a quit", "a disabled", "a destroyed"));
    EXPECT_FALSE(witness);
    EXPECT_EQ(Time::Now(), 0);
    EXPECT_EQ(app->Local<Counter>().value, 0);
}

TEST_F(SceneTest, AHitchIsCappedAndPhysicsStepsFollowGameTime) {
    struct StepCounter : Component {
        void OnFixedUpdate() override { ++steps; }
        int steps = 0;
    };
    const StepCounter& counter = Node::Create("node").Add<StepCounter>();
    // One frame of 10 seconds moves game time by no more than maxDelta, while real time counts in
    // full. The 16 fixed steps come from the capped time, so they change with maxDelta or the step
    // length.
    app->Step(10);
    EXPECT_EQ(Time::Delta(), Time::maxDelta);
    EXPECT_EQ(Time::RealtimeSinceStartup(), 10);
    EXPECT_EQ(counter.steps, 16);
}

TEST(PoolHandle, GoesEmptyWhenItsObjectIsHandedOutAgain) {
    struct Effect : Object, Pooled {
    } effect;
    const PoolHandle<Effect> first(effect);
    EXPECT_TRUE(first);

    // The object stays alive at the same address. Expiring separates its earlier handles from
    // later ones, so `first` is empty and unequal to `second` although both were made from
    // `effect`.
    effect.ExpireHandles();
    const PoolHandle<Effect> second(effect);
    EXPECT_FALSE(first);
    EXPECT_THROW(*first, std::logic_error);
    EXPECT_EQ(second.Get(), &effect);
    EXPECT_NE(first, second);
}
