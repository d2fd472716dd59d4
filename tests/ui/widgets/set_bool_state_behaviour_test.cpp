/*
 * Builds an animator with a resting state and two others that raise the same flag. One state keeps
 * the flag for the length of its clip, the other until it is left, and the test samples it along
 * the way.
 */
#include "ui/widgets/set_bool_state_behaviour.h"

#include <gmock/gmock.h>

#include "support/engine_test.h"

namespace {

// "Once" plays half a second and rests there; "Held" loops until it is left.
class SetBoolState : public EngineTest {
protected:
    SetBoolState() {
        StateMachine machine;
        machine.Add("Rest").To("Once", {When::Trigger("Once")}).To("Held", {When::Trigger("Held")});
        machine.Add("Once", AnimationClip(0.5f)).With(SetBoolStateAnimationBehaviour("Busy"));
        // The false makes the flag last as long as the state, through each loop of the clip.
        machine.Add("Held", AnimationClip(0.5f).Loop())
            .With(SetBoolStateAnimationBehaviour("Busy", false))
            .To("Rest", {When::Trigger("Leave")});
        animator = Node::Create("Figure").Add<Animator>(machine);
        Step();
    }

    bool Busy() const { return animator->GetBool("Busy"); }

    Ref<Animator> animator;
};

TEST_F(SetBoolState, TheFlagLastsAsLongAsTheStateOrItsClip) {
    animator->SetTrigger("Once");
    Run(0.2f);
    EXPECT_TRUE(Busy());
    // At 0.7 seconds the clip of 0.5 is over, though the state goes on.
    Run(0.5f);
    EXPECT_TRUE(animator->IsInState("Once"));
    EXPECT_FALSE(Busy());

    animator->Play("Rest");
    animator->SetTrigger("Held");
    Run(2);
    EXPECT_TRUE(Busy());
    animator->SetTrigger("Leave");
    Run(0.1f);
    EXPECT_FALSE(Busy());
}

} // namespace
