/*
 * Builds the state machines and clips that animate the interface. Pages and panels share four
 * visibility states, made by AddVisibilityStates, which fades the animator's own node and switches
 * its pointer input while the caller's clips move or scale a child. ShowHide drives these states
 * with triggers and clears the ones that change nothing; FadeOnFlag drives them with a bool. The
 * remaining functions return single clips, to be played alone or through OnTrigger.
 */
#include "ui/kit/ui_motion.h"

#include <utility>

#include "engine/ui/canvas_group.h"
#include "framework/animation/animator_extension.h"

namespace {

constexpr float fadeInDuration = 0.12f;
constexpr float showDuration = 0.3f;

// A trigger that asks for what is already happening must not stay set, or it would undo the next change.
class DropTrigger : public StateBehaviour {
public:
    explicit DropTrigger(AnimatorParameter trigger) : trigger(std::move(trigger)) {}

    // Runs on each update of the state it is attached to, so a repeated trigger is cleared while
    // that state lasts.
    void OnStateUpdate(Animator& animator, float) const override { AnimatorExtension::ResetTrigger(animator, trigger); }

private:
    AnimatorParameter trigger;
};

// The pointer key sits at time 0, so input changes as soon as a state begins and does not wait for
// the fade: a page that is hiding takes no more taps.
AnimationClip Visibility(const ClipKeys<float>& opacities, bool takesPointer) {
    return AnimationClip().Alpha("", opacities).Field<&CanvasGroup::takesPointer>("", {{0, takesPointer}});
}

struct VisibilityStates {
    AnimatorState& hidden;
    AnimatorState& showing;
    AnimatorState& shown;
    AnimatorState& hiding;
};

// The returned references point into `machine`, so use them while it is still in place. States
// name their targets, which lets one lead to a state that is added after it.
VisibilityStates AddVisibilityStates(StateMachine& machine, const AnimationClip& show, const AnimationClip& hide,
                                     When shouldShow, When shouldHide) {
    const AnimationClip fadeIn = Visibility({{0, 0}, {fadeInDuration, 1, Ease::Out}}, true);
    const AnimationClip fadeOut = Visibility({{0, 1}, {UiMotion::hideDuration, 0, Ease::In}}, false);
    return {
        machine.Add("Hidden", Visibility({{0, 0}}, false)).To("Showing", {shouldShow}),
        machine.Add("Showing", AnimationClip(fadeIn).With(show)).To("Hiding", {shouldHide}, 0.05f).Then("Shown"),
        machine.Add("Shown", Visibility({{0, 1}}, true)).To("Hiding", {shouldHide}),
        machine.Add("Hiding", AnimationClip(fadeOut).With(hide)).To("Showing", {shouldShow}, 0.1f).Then("Hidden"),
    };
}

} // namespace

StateMachine UiMotion::ShowHide(const AnimationClip& show, const AnimationClip& hide) {
    StateMachine machine;
    const auto states = AddVisibilityStates(machine, show, hide, When::Trigger("Show"), When::Trigger("Hide"));
    states.showing.With(DropTrigger("Show"));
    // A resting state uses up the repeated trigger by going to itself, which shows no change
    // because its clip holds steady values. Otherwise Show, Show, Hide would leave a Show set, and
    // Hiding would turn back to Showing.
    states.shown.To("Shown", {When::Trigger("Show")});
    states.hiding.With(DropTrigger("Hide"));
    states.hidden.To("Hidden", {When::Trigger("Hide")});
    return machine;
}

StateMachine UiMotion::PopUp(const std::string& path) {
    return ShowHide(AnimationClip().Scale(path, {{0, 0.7f}, {showDuration, 1, Ease::OutBack}}),
                    AnimationClip().Scale(path, {{0, 1}, {hideDuration, 0.8f, Ease::InBack}}));
}

StateMachine UiMotion::SlideIn(Vector2 from, const std::string& path) {
    // The keys are offsets from the node's own place, so the slide ends at zero, wherever the
    // layout puts the node.
    return ShowHide(AnimationClip().Move(path, {{0, from}, {showDuration, {}, Ease::OutCubic}}),
                    AnimationClip().Move(path, {{0, {}}, {hideDuration, from, Ease::In}}));
}

StateMachine UiMotion::FadeOnFlag(bool startsShown) {
    StateMachine machine;
    AddVisibilityStates(machine, AnimationClip(), AnimationClip(), When::True("Show"), When::False("Show"));
    // Both lines are needed. With the flag alone the node would start hidden and fade in; with the
    // start state alone the flag would be false and it would fade out at once.
    if (startsShown) {
        machine.Default("Show", 1);
        machine.StartIn("Shown");
    }
    return machine;
}

StateMachine UiMotion::OnTrigger(AnimatorId trigger, const AnimationClip& clip) {
    StateMachine machine;
    machine.Add("Resting");
    machine.Add("Playing", clip).Then("Resting");
    // Leaves from any state, so a trigger does not have to wait for Resting.
    machine.Any().To("Playing", {When::Trigger(trigger)});
    return machine;
}

AnimationClip UiMotion::PopIn(const std::string& path, float delay) {
    // With a delay of 0.2 the node stays at scale 0 until 0.2 seconds and reaches full size at
    // 0.5.
    return AnimationClip().Scale(path, {{delay, 0}, {delay + showDuration, 1, Ease::OutBack}});
}

AnimationClip UiMotion::PopOut(const std::string& path) {
    return AnimationClip().Scale(path, {{0, 1}, {hideDuration, 0, Ease::InBack}});
}

AnimationClip UiMotion::Bump(const std::string& path) {
    return AnimationClip().Scale(path, {{0, 1}, {0.07f, 1.22f, Ease::Out}, {0.3f, 1, Ease::OutBack}});
}

AnimationClip UiMotion::Shake(const std::string& path) {
    // The swings shrink from 22 to 6 and the last key is zero, so the node ends where it began.
    return AnimationClip().Move(
        path, {{0, {}}, {0.05f, {-22, 0}}, {0.13f, {18, 0}}, {0.21f, {-12, 0}}, {0.29f, {6, 0}}, {0.36f, {}}});
}

AnimationClip UiMotion::Pulse(const std::string& path) {
    return AnimationClip().Scale(path, {{0, 1}, {0.55f, 1.06f}, {1.1f, 1}}).Loop();
}

AnimationClip UiMotion::Wiggle(const std::string& path) {
    return AnimationClip(2).Rotate(path, {{0, 0}, {0.08f, 10}, {0.2f, -9}, {0.32f, 6}, {0.44f, -3}, {0.54f, 0}}).Loop();
}

AnimationClip UiMotion::Bob(const std::string& path) {
    return AnimationClip().Move(path, {{0, {}}, {0.9f, {0, 16}}, {1.8f, {}}}).Loop();
}

AnimationClip UiMotion::Spin(const std::string& path, float secondsPerTurn) {
    // A full turn ends at the angle it started from, so the loop shows no jump, and the linear
    // ease keeps the speed even: 22.5 degrees a second at the default of 16 seconds.
    return AnimationClip().Rotate(path, {{0, 0}, {secondsPerTurn, -360, Ease::Linear}}).Loop();
}
