/*
 * Moves one layer of an animator through its states and turns the current clip into requests to
 * the property bindings. Advance settles the start, the entry hooks and at most one immediate
 * transition, then spends the frame's seconds on clips, laps and transitions at clip ends. Sample
 * then reads the clip at the time reached and mixes in any fade. Hooks and clip calls can switch
 * the state or reset the animator, so a false answer from a step must stop its caller before it
 * touches the layer again.
 */
#include "engine/animation/animator_layer.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"

namespace {

// Ends a frame's work on states without length that lead round in a circle.
constexpr int maxClipsPerFrame = 64;

bool Holds(const When& condition, const Animator& animator) {
    const float value = animator.GetFloat(condition.parameter);
    switch (condition.test) {
        case When::Test::Trigger:
            return value != 0;
        case When::Test::Equal:
            return value == condition.value;
        case When::Test::NotEqual:
            return value != condition.value;
        case When::Test::Greater:
            return value > condition.value;
        case When::Test::Less:
            return value < condition.value;
    }
    return false;
}

} // namespace

// The first state always exists, because a program refuses a machine without states.
AnimatorLayer::AnimatorLayer(Animator& animator, const AnimatorProgram::Layer& program, std::size_t targetCount)
    : animator(&animator), program(&program), state(&program.states.front()), shown(targetCount) {}

float AnimatorLayer::NormalizedTime() const {
    // With a 2 second clip, 3 laps done and a time of 0.5, this gives 3.25. A clip without length
    // counts as finished and avoids the division.
    return Clip().Length() > 0 ? static_cast<float>(laps) + time / Clip().Length() : 1;
}

bool AnimatorLayer::IsMoving() const {
    return time < Clip().Length() || IsFading();
}

// False when the call has reset the animator, in which case this layer may be gone, or has sent it to another state.
template <class Call>
bool AnimatorLayer::RunOutsideCode(Call call) {
    // The owner is fetched before the call because the layer itself may be destroyed by it. For
    // the same reason resets is compared first: only when it is unchanged may the member switches
    // be read.
    Animator& owner = *animator;
    const std::uint32_t resetsBefore = owner.resets;
    const int switchesBefore = switches;
    RunGuarded([&] { call(owner); });
    return owner.resets == resetsBefore && switches == switchesBefore;
}

bool AnimatorLayer::SwitchTo(const AnimatorProgram::State& next, float fade) {
    // The flag is cleared before the hooks run, so a hook that switches state itself does not set
    // off the exit hooks a second time. Its switch then stands and this one is dropped.
    if (std::exchange(hasEntered, false)) {
        for (const auto& behaviour : state->source.behaviours) {
            if (!RunOutsideCode([&](Animator& owner) { behaviour->OnStateExit(owner); })) return false;
        }
    }
    state = &next;
    // A switch made before the first Advance must not be overruled by the machine's starts.
    hasStarted = true;
    ++switches;
    time = 0;
    laps = 0;
    nextCall = 0;
    fadeElapsed = 0;
    fadeLength = fade;
    // What was last sampled, including a fade still under way, becomes the picture to blend from,
    // so an interrupted fade does not jump.
    if (fade > 0) still = shown;
    animator->Wake();
    return true;
}

void AnimatorLayer::Advance(float elapsed, bool checkTransitions) {
    if (!std::exchange(hasStarted, true)) {
        if (const auto* const start = Choose(program->starts, false)) state = &program->states[start->state];
    }
    if (!Enter()) return;
    if (const auto* const transition = checkTransitions ? Choose(state->transitions, false) : nullptr) {
        if (!Take(*transition)) return;
    }

    for (int clips = 0; clips < maxClipsPerFrame; ++clips) {
        // Left-over seconds go to the next lap or state: 1.5 seconds on a fresh 1 second loop at
        // speed 1 plays it whole, returns 0.5, and the next pass plays those.
        elapsed = PlayClip(elapsed);
        if (!MakeDueCalls()) return;
        if (time < Clip().Length()) break;

        if (const auto* const transition = Choose(state->transitions, true)) {
            if (!Take(*transition)) return;
        } else if (Clip().IsLooping() && Clip().Length() > 0) {
            time = 0;
            nextCall = 0;
            ++laps;
        } else {
            // The clip holds its last pose, but the fade must go on, or one longer than the clip
            // would never finish.
            fadeElapsed += elapsed;
            break;
        }
    }
}

void AnimatorLayer::Sample(std::span<PropertyBinding> bindings) {
    std::ranges::fill(shown, std::nullopt);
    const auto& tracks = Clip().Tracks();
    // Track i of the clip feeds the target at targets[i], and that index also picks the binding,
    // so bindings must be in the order of the program's targets.
    for (std::size_t i = 0; i < tracks.size(); ++i) shown[state->targets[i]] = tracks[i].Sample(time);

    const bool isFading = IsFading();
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        // The test for fading has to come first, since still is empty until a switch with a fade
        // has filled it.
        if (isFading && (still[i] || shown[i]))
            shown[i] = bindings[i].Blend(still[i], shown[i], fadeElapsed / fadeLength);
        if (shown[i]) bindings[i].Ask(*shown[i]);
    }
}

// Uses up the triggers of the transition that it answers.
const AnimatorProgram::Transition* AnimatorLayer::Choose(std::span<const AnimatorProgram::Transition> transitions,
                                                         bool atEnd) {
    const auto holds = [this](const When& condition) { return Holds(condition, *animator); };
    for (const AnimatorProgram::Transition& transition : transitions) {
        // Triggers are reset only after every condition has held, so a transition that fails on
        // another condition leaves its trigger set for later.
        if (transition.waitsForEnd != atEnd || !std::ranges::all_of(transition.conditions, holds)) continue;
        for (const When& condition : transition.conditions) {
            if (condition.test == When::Test::Trigger) animator->ResetTrigger(condition.parameter);
        }
        return &transition;
    }
    return nullptr;
}

bool AnimatorLayer::Take(const AnimatorProgram::Transition& transition) {
    return SwitchTo(program->states[transition.state], transition.fade) && Enter();
}

bool AnimatorLayer::Enter() {
    // Set before the hooks run, so that a hook which switches away still causes this state's exit
    // hooks to run.
    if (std::exchange(hasEntered, true)) return true;
    return std::ranges::all_of(state->source.behaviours, [this](const auto& behaviour) {
        return RunOutsideCode([&](Animator& owner) { behaviour->OnStateEnter(owner); });
    });
}

// Plays no further than the clip's end, and answers the seconds that are left over.
float AnimatorLayer::PlayClip(float elapsed) {
    const AnimatorState& source = state->source;
    const float factor = source.speedParameter.hash ? animator->GetFloat(source.speedParameter, 1) : 1;
    const float speed = std::max(source.speed * factor, 0.0f);
    const float remaining = Clip().Length() - time;
    if (elapsed * speed < remaining) {
        time += elapsed * speed;
        fadeElapsed += elapsed;
        return 0;
    }
    // Reaching this with time remaining means that speed is above 0, so the division is sound.
    // With 0.2 seconds of clip left, speed 2 and 0.25 elapsed, 0.1 is used and 0.15 handed back.
    const float used = remaining > 0 ? std::min(remaining / speed, elapsed) : 0;
    time = Clip().Length();
    fadeElapsed += used;
    return elapsed - used;
}

bool AnimatorLayer::MakeDueCalls() {
    const auto& calls = Clip().Calls();
    const auto isDue = [&] { return nextCall < calls.size() && calls[nextCall].time <= time; };

    // A call expects the nodes to be where the clip has put them.
    if (isDue() && !RunOutsideCode([](Animator& owner) { owner.ApplyPose(); })) return false;
    while (isDue()) {
        // The index moves on before the call runs. If the call switches state, the 0 set by
        // SwitchTo then stays in place for the new clip.
        if (!RunOutsideCode(std::cref(calls[nextCall++].call))) return false;
    }
    return std::ranges::all_of(state->source.behaviours, [this](const auto& behaviour) {
        return RunOutsideCode([&](Animator& owner) { behaviour->OnStateUpdate(owner, NormalizedTime()); });
    });
}
