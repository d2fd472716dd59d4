/*
 * Fills in the description of a state machine through calls that can be chained. Names are only
 * stored here and are resolved when an AnimatorProgram is built, so states and transitions can be
 * written in any order and a misspelt target shows up only then.
 */
#include "engine/animation/state_machine.h"

#include "engine/animation/animator.h"

namespace {

// Holds nothing but its settings, since one instance serves all animators that share the
// controller; the value written lives in the animator passed in.
class ParameterWriter : public StateBehaviour {
public:
    enum class Moment { Entry, Exit };

    ParameterWriter(Moment moment, AnimatorId parameter, int value)
        : moment(moment), parameter(parameter), value(value) {}

    void OnStateEnter(Animator& animator) const override {
        if (moment == Moment::Entry) animator.SetInteger(parameter, value);
    }

    void OnStateExit(Animator& animator) const override {
        if (moment == Moment::Exit) animator.SetInteger(parameter, value);
    }

private:
    Moment moment;
    AnimatorId parameter;
    int value;
};

} // namespace

AnimatorState& AnimatorState::To(std::string target, std::vector<When> conditions, float fade) {
    transitions.push_back({std::move(target), std::move(conditions), fade});
    return *this;
}

AnimatorState& AnimatorState::Then(std::string target, std::vector<When> conditions, float fade) {
    // The final true sets waitsForEnd, so this is tried only once the clip has reached its end,
    // unlike the transitions made by To.
    transitions.push_back({std::move(target), std::move(conditions), fade, true});
    return *this;
}

AnimatorState& AnimatorState::Speed(float factor, AnimatorId parameter) {
    // A second call replaces the first rather than multiplying with it. The default parameter has
    // hash 0, which the layer takes as none.
    speed = factor;
    speedParameter = parameter;
    return *this;
}

AnimatorState& AnimatorState::SetOnEntry(AnimatorId parameter, int value) {
    return With(ParameterWriter(ParameterWriter::Moment::Entry, parameter, value));
}

// Exit hooks run before the next state's entry hooks, so if both write the same parameter, the
// entry value remains.
AnimatorState& AnimatorState::SetOnExit(AnimatorId parameter, int value) {
    return With(ParameterWriter(ParameterWriter::Moment::Exit, parameter, value));
}

StateMachine::Group& StateMachine::Group::To(std::string target, std::vector<When> conditions, float fade) {
    transitions.push_back({std::move(target), std::move(conditions), fade});
    return *this;
}

AnimatorState& StateMachine::Add(std::string name, AnimationClip clip) {
    return states.emplace_back(AnimatorState{std::move(name), std::move(clip)});
}

// With an empty list nothing is excluded, so the group covers every state, including those added
// later.
StateMachine::Group& StateMachine::AnyBut(std::initializer_list<std::string> names) {
    return groups.emplace_back(Group{names, true});
}

StateMachine::Group& StateMachine::From(std::initializer_list<std::string> names) {
    return groups.emplace_back(Group{names});
}

void StateMachine::StartIn(std::string target, std::vector<When> conditions) {
    // Leaves waitsForEnd false, which the layer requires when it chooses a start.
    starts.push_back({std::move(target), std::move(conditions)});
}
