/*
 * Builds one shared AnimatorProgram from a machine, a clip or several layers, then answers lookups
 * from it. A faulty machine throws while the program is being built.
 */
#include "engine/animation/animator_controller.h"

#include <stdexcept>

#include "engine/animation/animator_program.h"

AnimatorController::AnimatorController(const StateMachine& machine)
    : program(std::make_shared<AnimatorProgram>(std::span(&machine, 1))) {}

AnimatorController::AnimatorController(const AnimationClip& clip) {
    // With no starts given, play begins in the first state added, so this single state is enough.
    StateMachine machine;
    machine.Add("Clip", clip);
    *this = machine;
}

AnimatorController AnimatorController::Layered(std::initializer_list<StateMachine> layers) {
    AnimatorController controller;
    controller.program = std::make_shared<AnimatorProgram>(layers);
    return controller;
}

bool AnimatorController::HasState(AnimatorId state) const {
    return program && program->Find(state);
}

const AnimationClip& AnimatorController::Clip(AnimatorId state) const {
    // A default-constructed controller has no program and ends up here too, instead of following a
    // null pointer.
    if (!HasState(state)) throw std::invalid_argument("The animator controller has no such state");
    return program->Find(state)->source.clip;
}
