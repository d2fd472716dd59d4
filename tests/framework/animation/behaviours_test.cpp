/*
 * Runs small animation components on a single node for a stretch of simulated time and checks what
 * they leave behind: whether the node is active, where it is and how large. Times are picked to
 * fall halfway through an animation or just past its end, with tolerances for the frame that a
 * check lands on. Several tests also cut a component off, by destroying, disabling or deactivating
 * it, and check that it copes.
 */
#include "engine/animation/animation_clip.h"
#include "framework/animation/animate_me.h"
#include "framework/animation/animate_randomly.h"
#include "framework/animation/animation_event.h"
#include "framework/animation/animator_extension.h"
#include "framework/animation/pulse_effect.h"
#include "support/engine_test.h"

namespace {

class AnimationBehaviours : public EngineTest {
protected:
    Node& node = Node::Create("Subject");
};

} // namespace

TEST_F(AnimationBehaviours, ClipClosesItsNodeAfterTellingTheListeners) {
    node.Add<Animator>(AnimationClip().Call(0.1f, &AnimationEvent::Close));
    bool wasActive = false;
    // The listener looks at the node during the call, which proves that listeners run before Close
    // deactivates it.
    node.Add<AnimationEvent>().onClose.AddListener([&] { wasActive = node.IsActiveSelf(); });
    Run(0.2f);
    EXPECT_TRUE(wasActive);
    EXPECT_FALSE(node.IsActiveSelf());
}

TEST_F(AnimationBehaviours, ParameterKeepsItsFirstNameAndSkipsAMissingAnimator) {
    AnimatorParameter parameter;
    parameter.Setup("Walk");
    // The second Setup must change nothing: the bool set through the parameter is read back under
    // "Walk".
    parameter.Setup("Sit");
    const Ref<Animator> animator = node.Add<Animator>();
    AnimatorExtension::SetBool(animator, parameter, true);
    EXPECT_TRUE(animator->GetBool("Walk"));

    // From here the Ref points to a destroyed animator. Setting does nothing and reading gives
    // false.
    node.DestroyImmediate();
    AnimatorExtension::SetTrigger(animator, parameter);
    EXPECT_FALSE(AnimatorExtension::GetBool(animator, parameter));
}

TEST_F(AnimationBehaviours, DisablingAnimateMeHidesItsNodeAtTheEndOfTheFrame) {
    node.Add<AnimateMe>().SetEnabled(false);
    EXPECT_TRUE(node.IsActiveSelf());
    Step();
    EXPECT_FALSE(node.IsActiveSelf());
}

TEST_F(AnimationBehaviours, RingStartsAtItsSecondObjectAndHidesEachAfterItsRun) {
    auto& ring = node.Add<TimedObjectsManager>();
    ring.spawnPos = node;
    node.SetPosition({1, 0, 0});
    for (int i = 0; i < 3; ++i) {
        auto& object = Node::Create("Object").Add<AnimateRandomly>();
        // Equal bounds take the chance out of the random distance, so the rise is exactly 4.
        object.distanceY = {4, 4};
        ring.animatedObjects.emplace_back(object);
    }
    // The fourth round uses object 1 again. It must end at y 4 as before, which holds only if it
    // starts from spawnPos and not from where it stopped.
    for (const int expected : {1, 2, 0, 1}) {
        const Node& object = ring.animatedObjects[expected]->GetNode();
        ring.NewTimedObject();
        Run(0.5f);
        EXPECT_NEAR(object.Position().y, 2, 0.2f);
        Run(0.6f);
        EXPECT_EQ(object.Position(), Vector3(1, 4, 0));
        EXPECT_FALSE(object.IsActiveSelf());
    }
}

TEST_F(AnimationBehaviours, PulseCutOffByDeactivationCanStartAgain) {
    auto& effect = node.Add<PulseEffect>();
    effect.animationSpeed = 1;
    effect.pulseCurve = AnimationCurve::Polyline({{0, 0}, {0.5f, 1}, {1, 0}});
    effect.Pulse();
    Run(0.25f);
    // Deactivation ends the pulse halfway. If the effect still counted itself as pulsing, the next
    // Pulse would be ignored.
    node.SetActive(false);
    node.SetActive(true);

    effect.Pulse();
    Run(0.5f);
    // At 0.5 the curve is at its peak and the scale is 1 + 1 = 2. A restart here would drop it
    // back to about 1.
    effect.Pulse(); // ignored
    Step();
    EXPECT_NEAR(node.LocalScale().x, 2, 0.1f);
    Run(0.6f);
    EXPECT_EQ(node.LocalScale().x, 1);
    EXPECT_FALSE(effect.IsPulsing());
}
