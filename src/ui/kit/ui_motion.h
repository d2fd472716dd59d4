// The motion that all screens share.
//
//     badge.Add<Animator>(UiMotion::Pulse());
//     counter.Add<Animator>(UiMotion::OnTrigger("Bump", UiMotion::Bump()));
//     page.animator.SetController(AnimatorController::Layered({UiMotion::PopUp(), ownStates}));
#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/animation/state_machine.h"

namespace UiMotion {

// Hiding is over by then, a little before a closed page is deactivated. In seconds.
inline constexpr float hideDuration = 0.2f;

// Machines for pages and panels, on the triggers "Show" and "Hide". They start in "Hidden", invisible and taking no
// input, and go through "Showing", "Shown" and "Hiding". The whole node fades; the clips add to that.
StateMachine ShowHide(const AnimationClip& show = AnimationClip(), const AnimationClip& hide = AnimationClip());
StateMachine PopUp(const std::string& path = "Content");
StateMachine SlideIn(Vector2 from, const std::string& path = "Content");

// Fades with the bool "Show".
StateMachine FadeOnFlag(bool startsShown);

// Plays the clip at each trigger, and rests in between.
StateMachine OnTrigger(AnimatorId trigger, const AnimationClip& clip);

// Clips that play once. The empty path is the animator's own node.
AnimationClip PopIn(const std::string& path = "", float delay = 0); // from nothing, unseen during the delay
AnimationClip PopOut(const std::string& path = "");
AnimationClip Bump(const std::string& path = "");  // a value has changed
AnimationClip Shake(const std::string& path = ""); // no

// Loops.
AnimationClip Pulse(const std::string& path = "");  // press me
AnimationClip Wiggle(const std::string& path = ""); // something waits here
AnimationClip Bob(const std::string& path = "");
AnimationClip Spin(const std::string& path = "", float secondsPerTurn = 16);

} // namespace UiMotion
