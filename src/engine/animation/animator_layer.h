// The progress of one state machine within an animator.
#pragma once

#include <optional>
#include <span>

#include "engine/animation/animator_program.h"
#include "engine/animation/property_binding.h"

// Clip calls and state behaviours may do anything to the animator, even replace this layer. So the steps that run them
// answer whether it is still safe to go on.
class AnimatorLayer {
public:
    AnimatorLayer(Animator& animator, const AnimatorProgram::Layer& program, std::size_t targetCount);

    const AnimatorProgram::State* Find(AnimatorId id) const { return program->Find(id); }
    AnimatorId CurrentState() const { return state->id; }
    float NormalizedTime() const;
    bool IsMoving() const;

    bool SwitchTo(const AnimatorProgram::State& next, float fade);
    void Advance(float elapsed, bool checkTransitions);
    void Sample(std::span<PropertyBinding> bindings);

private:
    const AnimationClip& Clip() const { return state->source.clip; }
    bool IsFading() const { return fadeElapsed < fadeLength; }

    const AnimatorProgram::Transition* Choose(std::span<const AnimatorProgram::Transition> transitions, bool atEnd);
    bool Take(const AnimatorProgram::Transition& transition);
    bool Enter();
    float PlayClip(float elapsed);
    bool MakeDueCalls();

    template <class Call>
    bool RunOutsideCode(Call call);

    Animator* animator;
    const AnimatorProgram::Layer* program;
    const AnimatorProgram::State* state;
    bool hasStarted = false;
    bool hasEntered = false;
    int switches = 0;

    float time = 0; // within the clip
    int laps = 0;
    std::size_t nextCall = 0;

    // A fade blends from a still of what the layer showed when it began, so one fade can interrupt another.
    std::vector<std::optional<Vector4>> shown;
    std::vector<std::optional<Vector4>> still;
    float fadeElapsed = 0;
    float fadeLength = 0;
};
