// State machines checked and made ready to play. It never changes and is cheap to copy, so any number of animators
// share one:
//
//     AnimatorController PageMotion() {
//         static const AnimatorController controller(PageStates());
//         return controller;
//     }
#pragma once

#include <initializer_list>
#include <memory>

#include "engine/animation/animator_id.h"

class AnimationClip;
class StateMachine;
struct AnimatorProgram;

class AnimatorController {
public:
    // One that does nothing.
    AnimatorController() = default;

    // Throws std::invalid_argument for a machine that names a state it lacks, or has one twice.
    AnimatorController(const StateMachine& machine);

    // Plays one clip from the moment its node becomes active.
    AnimatorController(const AnimationClip& clip);

    // Machines that run side by side. A later layer's moves, turns and scales come on top of the earlier ones'; its
    // other tracks replace theirs.
    static AnimatorController Layered(std::initializer_list<StateMachine> layers);

    bool HasState(AnimatorId state) const;

    // Throws std::invalid_argument for an unknown state.
    const AnimationClip& Clip(AnimatorId state) const;

    explicit operator bool() const { return program != nullptr; }
    bool operator==(const AnimatorController&) const = default;

private:
    friend class Animator;

    std::shared_ptr<const AnimatorProgram> program;
};
