// What a controller holds: its machines with every name resolved to an index. Only the animator reads it.
#pragma once

#include <span>

#include "engine/animation/state_machine.h"

struct AnimatorProgram {
    // One property of one node.
    struct Target {
        std::string path;
        const AnimatedProperty* property;
        bool isOptional;
    };

    struct Transition : AnimatorTransition {
        std::size_t state;
    };

    struct State {
        AnimatorId id;
        AnimatorState source;
        std::vector<Transition> transitions; // shared ones first
        std::vector<std::size_t> targets;    // for each track of the clip
    };

    struct Layer {
        std::vector<State> states;
        std::vector<Transition> starts;

        const State* Find(AnimatorId id) const;
    };

    explicit AnimatorProgram(std::span<const StateMachine> machines);

    const State* Find(AnimatorId id) const;

    std::vector<Layer> layers;
    std::vector<Target> targets;
    std::vector<std::pair<AnimatorId, float>> defaults;

private:
    void AddLayer(const StateMachine& machine);
    std::size_t TargetOf(const AnimationClip::Track& track, const StateMachine& machine);
};
