// How an animator's states and the ways between them are written down.
//
//     StateMachine machine;
//     machine.Add("Hidden", hidden);
//     machine.Add("Showing", popIn).Then("Shown");
//     machine.Add("Shown", breathe).To("Hiding", {When::Trigger("Hide")}, 0.1f);
//     machine.Add("Hiding", popOut).Then("Hidden");
//     machine.Any().To("Showing", {When::Trigger("Show")});
//
// Parameters need no declaring: one that was never set reads as 0 or false.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_id.h"

// A test of one parameter.
struct When {
    enum class Test { Trigger, Equal, NotEqual, Greater, Less };

    AnimatorId parameter;
    Test test;
    float value = 0;

    // The transition that is taken uses the trigger up. Until then it stays set.
    static When Trigger(AnimatorId trigger) { return {trigger, Test::Trigger}; }
    static When True(AnimatorId flag) { return {flag, Test::NotEqual}; }
    static When False(AnimatorId flag) { return {flag, Test::Equal}; }
    static When Equal(AnimatorId number, int value) { return {number, Test::Equal, static_cast<float>(value)}; }
    static When NotEqual(AnimatorId number, int value) { return {number, Test::NotEqual, static_cast<float>(value)}; }
    static When Greater(AnimatorId number, float value) { return {number, Test::Greater, value}; }
    static When Less(AnimatorId number, float value) { return {number, Test::Less, value}; }
};

// Code that runs with a state. Animators share it, so it keeps nothing of its own between calls.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;

    virtual void OnStateEnter(Animator&) const {}

    // Every frame in which the clip plays, its last included. The normalised time is 1 at the clip's end, and goes on
    // growing in a loop.
    virtual void OnStateUpdate(Animator&, float /*normalizedTime*/) const {}

    virtual void OnStateExit(Animator&) const {}
};

struct AnimatorTransition {
    std::string target;
    std::vector<When> conditions; // all must hold
    float fade = 0;               // seconds of blending from the pose that is left
    bool waitsForEnd = false;
};

struct AnimatorState {
    std::string name;
    AnimationClip clip;
    float speed = 1;
    AnimatorId speedParameter;
    std::vector<AnimatorTransition> transitions;
    std::vector<std::shared_ptr<const StateBehaviour>> behaviours;

    // Leaves as soon as the conditions hold.
    AnimatorState& To(std::string target, std::vector<When> conditions, float fade = 0);

    // Leaves at the end of the clip, or of any lap of a loop.
    AnimatorState& Then(std::string target, float fade = 0) { return Then(std::move(target), {}, fade); }
    AnimatorState& Then(std::string target, std::vector<When> conditions, float fade = 0);

    // The clip's speed is multiplied by the factor and by the parameter, which counts as 1 until it is set.
    AnimatorState& Speed(float factor, AnimatorId parameter = {});

    // For bool and int parameters.
    AnimatorState& SetOnEntry(AnimatorId parameter, int value);
    AnimatorState& SetOnExit(AnimatorId parameter, int value);

    template <class Behaviour>
    AnimatorState& With(Behaviour behaviour) {
        behaviours.push_back(std::make_shared<Behaviour>(std::move(behaviour)));
        return *this;
    }
};

class StateMachine {
public:
    // Transitions that several states share. They are tried before a state's own, in the order written, and lead from
    // a state back into itself only on a trigger.
    struct Group {
        std::vector<std::string> names;
        bool excludesNames = false;
        std::vector<AnimatorTransition> transitions;

        Group& To(std::string target, std::vector<When> conditions, float fade = 0);
    };

    // A state without a clip shows everything at rest.
    AnimatorState& Add(std::string name, AnimationClip clip = AnimationClip());

    Group& Any() { return AnyBut({}); }
    Group& AnyBut(std::initializer_list<std::string> names);
    Group& From(std::initializer_list<std::string> names);

    // The machine starts in the first such state whose conditions hold, or else in the first state added.
    void StartIn(std::string target, std::vector<When> conditions = {});

    // A parameter's value at the start and after every reset.
    void Default(AnimatorId parameter, float value) { defaults.emplace_back(parameter, value); }

    // Paths that a tree may lack. Any other that is missing is an error.
    void MayLack(std::initializer_list<std::string> paths) { optionalPaths.insert(optionalPaths.end(), paths); }

private:
    friend struct AnimatorProgram;

    // Deques, so that the references handed out stay valid.
    std::deque<AnimatorState> states;
    std::deque<Group> groups;
    std::vector<AnimatorTransition> starts;
    std::vector<std::pair<AnimatorId, float>> defaults;
    std::vector<std::string> optionalPaths;
};
