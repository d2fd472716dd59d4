/*
 * Turns state machines into layers whose transitions and tracks refer to states and targets by
 * index. Each layer gets all its states first and its transitions afterwards, so a transition may
 * name a state that was added later. States are unique across the whole program, while targets are
 * one list shared by the layers, which lets their requests meet at the same property. Unknown or
 * repeated names throw during construction.
 */
#include "engine/animation/animator_program.h"

#include <algorithm>
#include <stdexcept>

namespace {

using Layer = AnimatorProgram::Layer;

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

std::size_t IndexOf(const Layer& layer, const std::string& name) {
    const auto* const state = layer.Find(name);
    if (!state) throw std::invalid_argument("The state machine has no state '" + name + "'");
    // Find points into the states vector, so the distance from its start is the index.
    return state - layer.states.data();
}

AnimatorProgram::Transition Resolve(const Layer& layer, const AnimatorTransition& transition) {
    return {transition, IndexOf(layer, transition.target)};
}

bool NeedsTrigger(const AnimatorTransition& transition) {
    return std::ranges::find(transition.conditions, When::Test::Trigger, &When::test) != transition.conditions.end();
}

void ShareTransitions(Layer& layer, const StateMachine::Group& group) {
    // Starting from excludesNames and flipping the named states serves both kinds of group. With
    // states A, B and C, excluding B gives true, false, true, while listing only B gives false,
    // true, false.
    std::vector<bool> isMember(layer.states.size(), group.excludesNames);
    for (const std::string& name : group.names) isMember[IndexOf(layer, name)] = !group.excludesNames;

    for (const AnimatorTransition& transition : group.transitions) {
        const AnimatorProgram::Transition resolved = Resolve(layer, transition);
        for (std::size_t state = 0; state < layer.states.size(); ++state) {
            // A condition that stays true would otherwise restart the state on every frame. A
            // trigger is used up when taken, so it may lead back into the same state.
            if (!isMember[state] || (state == resolved.state && !NeedsTrigger(transition))) continue;
            layer.states[state].transitions.push_back(resolved);
        }
    }
}

} // namespace

const AnimatorProgram::State* AnimatorProgram::Layer::Find(AnimatorId id) const {
    const auto state = std::ranges::find(states, id, &State::id);
    return state == states.end() ? nullptr : &*state;
}

AnimatorProgram::AnimatorProgram(std::span<const StateMachine> machines) {
    for (const StateMachine& machine : machines) AddLayer(machine);
}

const AnimatorProgram::State* AnimatorProgram::Find(AnimatorId id) const {
    for (const Layer& layer : layers) {
        if (const State* const state = layer.Find(id)) return state;
    }
    return nullptr;
}

void AnimatorProgram::AddLayer(const StateMachine& machine) {
    if (machine.states.empty()) throw std::invalid_argument("The state machine has no states");
    Layer& layer = layers.emplace_back();
    for (const AnimatorState& source : machine.states) {
        // This searches the earlier layers as well as the states just added to this one. The
        // search compares ids, so two different names with the same hash are refused too.
        if (Find(source.name)) throw std::invalid_argument("The state '" + source.name + "' exists twice");
        State& state = layer.states.emplace_back(State{source.name, source});
        for (const AnimationClip::Track& track : source.clip.Tracks())
            state.targets.push_back(TargetOf(track, machine));
    }

    // Transitions are tried in list order and the first match wins, so adding the groups before
    // the states' own transitions gives the shared ones precedence.
    for (const StateMachine::Group& group : machine.groups) ShareTransitions(layer, group);
    for (State& state : layer.states) {
        for (const AnimatorTransition& own : state.source.transitions) state.transitions.push_back(Resolve(layer, own));
    }
    for (const AnimatorTransition& start : machine.starts) layer.starts.push_back(Resolve(layer, start));
    defaults.insert(defaults.end(), machine.defaults.begin(), machine.defaults.end());
}

std::size_t AnimatorProgram::TargetOf(const AnimationClip::Track& track, const StateMachine& machine) {
    for (std::size_t i = 0; i < targets.size(); ++i) {
        // Properties are compared by address, so tracks share a target only if they point to the
        // same AnimatedProperty object and have equal paths.
        if (targets[i].property == track.property && targets[i].path == track.path) return i;
    }
    targets.push_back({track.path, track.property, Contains(machine.optionalPaths, track.path)});
    return targets.size() - 1;
}
