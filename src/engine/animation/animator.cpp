/*
 * Steps animators through the frame and writes their pose to the scene. AnimatorSystem calls
 * Advance, which binds the targets if needed, moves each layer on, then has ApplyPose sample the
 * layers into the bindings and commit them. An animator that has settled is skipped until Wake.
 * Clips and committed values can run code that calls back into the animator, so the order of steps
 * and the reset counter guard against layers vanishing midway.
 */
#include "engine/animation/animator.h"

#include <fmt/format.h>

#include "engine/animation/animator_layer.h"
#include "engine/core/application.h"
#include "engine/scene/enabled_list.h"
#include "engine/ui/rect_transform.h"

class AnimatorSystem : public System {
public:
    void Run(FramePhase phase) override {
        if (phase == FramePhase::Animation) {
            animators.ForEach([this, elapsed = Time::Delta()](Animator& animator) {
                if (!animator.isSettled && !App().Suspends(animator)) Advance(animator, elapsed);
            });
        } else if (phase == FramePhase::Particles) {
            // What a late update has activated must not be drawn at rest for a frame.
            animators.ForEach([this](Animator& animator) {
                // A step of no time still binds and poses. It ignores suspension, so even a
                // suspended animator gets its first pose.
                if (!animator.hasAdvanced) Advance(animator, 0);
            });
        } else if (phase == FramePhase::EndOfFrame) {
            // Nor must what the layout has just put in its place.
            for (const Ref<Animator>& animator : std::exchange(movedInUi, {})) {
                if (animator && animator->hasAdvanced) RunGuarded([&] { animator->ApplyPose(); });
            }
        }
    }

    EnabledList<Animator> animators;

private:
    void Advance(Animator& animator, float elapsed) {
        animator.Advance(elapsed * animator.speed);
        // Checked after the step, because the first step is what binds the animator and finds out
        // whether it is in the UI.
        if (animator.isInUi) movedInUi.emplace_back(animator);
    }

    std::vector<Ref<Animator>> movedInUi;
};

Animator::Animator(AnimatorController controller) : controller(std::move(controller)) {
    Reset();
}

Animator::~Animator() = default;

void Animator::SetController(AnimatorController value) {
    // Setting the same controller again does not restart it, so callers may repeat the call.
    if (value == controller) return;
    controller = std::move(value);
    Rebind();
}

void Animator::Rebind() {
    // The bindings are taken out first and released last, so code that runs during the release
    // meets an animator that has already been reset. The empty list makes the next step bind
    // again.
    std::vector<PropertyBinding> released = std::exchange(bindings, {});
    Reset();
    for (PropertyBinding& binding : released) binding.Release();
}

void Animator::SetTrigger(AnimatorId trigger) {
    if (GetNode().IsActiveInHierarchy()) SetFloat(trigger, 1);
}

void Animator::SetFloat(AnimatorId parameter, float value) {
    const auto known = std::ranges::find(parameters, parameter, &Parameter::first);
    if (known == parameters.end()) {
        // A parameter that the controller does not define is kept too. Only a change wakes the
        // animator: setting 1 over 1 returns early, so repeating a value each frame costs no
        // transition checks.
        parameters.emplace_back(parameter, value);
    } else if (std::exchange(known->second, value) == value) {
        return;
    }
    Wake();
}

float Animator::GetFloat(AnimatorId parameter, float whenUnset) const {
    const auto known = std::ranges::find(parameters, parameter, &Parameter::first);
    return known == parameters.end() ? whenUnset : known->second;
}

void Animator::CrossFade(AnimatorId state, float seconds) {
    // The state found below belongs to the controller's program, which has to survive even if the
    // switch leads to a new controller.
    const AnimatorController keptAlive = controller;
    for (AnimatorLayer& layer : layers) {
        if (const auto* const next = layer.Find(state)) {
            layer.SwitchTo(*next, seconds);
            return;
        }
    }
    Log::Error(fmt::format("The animator of '{}' was asked to play a state that it lacks", GetNode().Path()));
}

bool Animator::IsInState(AnimatorId state) const {
    return std::ranges::find(layers, state, &AnimatorLayer::CurrentState) != layers.end();
}

AnimatorId Animator::CurrentState() const {
    return layers.empty() ? AnimatorId() : layers.front().CurrentState();
}

float Animator::NormalizedTime() const {
    return layers.empty() ? 0 : layers.front().NormalizedTime();
}

void Animator::OnEnabled() {
    App().Local<AnimatorSystem>().animators.Add(*this);
}

void Animator::OnDisabled() {
    App().Local<AnimatorSystem>().animators.Remove(*this);
}

// The bindings stay, and put back at the next step whatever the first states do not animate.
void Animator::Reset() {
    ++resets;
    layers.clear();
    parameters.clear();
    // Has the system pose the animator again before this frame is drawn, even if its regular step
    // is over.
    hasAdvanced = false;
    Wake();
    if (!controller) return;

    const AnimatorProgram& program = *controller.program;
    // Replaces the whole list, so values set before a reset are lost, including those of
    // parameters without a default.
    parameters = program.defaults;
    for (const AnimatorProgram::Layer& layer : program.layers)
        layers.emplace_back(*this, layer, program.targets.size());
}

void Animator::Wake() {
    isSettled = false;
    mustCheckTransitions = true;
}

void Animator::Bind() {
    isInUi = GetNode().Get<RectTransform>() != nullptr;
    for (const auto& [path, property, isOptional] : controller.program->targets) {
        Node* const node = AnimationClip::FindTarget(GetNode(), path);
        // A binding is added even when nothing was found, so that each one has the same index as
        // its target in the program.
        if (!bindings.emplace_back(*property, node).IsBound() && !isOptional) {
            Log::Error(fmt::format("The animator of '{}' finds no {} '{}'", GetNode().Path(),
                                   node ? "component to animate on" : "node", path));
        }
    }
}

void Animator::Advance(float elapsed) {
    hasAdvanced = true;
    if (controller && bindings.empty()) Bind();

    const AnimatorController keptAlive = controller;
    const std::uint32_t resetsBefore = resets;
    // Cleared before the layers run, so a parameter changed by a clip's call sets it again. The
    // animator then stays unsettled and checks its transitions in the next step.
    const bool checkTransitions = std::exchange(mustCheckTransitions, false);
    for (AnimatorLayer& layer : layers) {
        layer.Advance(elapsed, checkTransitions);
        // A reset has cleared the layers that this loop walks, so nothing of them may be touched
        // any more.
        if (resets != resetsBefore) return;
    }
    ApplyPose();
    // Evaluated after the pose, since committing it may wake the animator, and a wake must not be
    // overwritten.
    isSettled = !mustCheckTransitions && std::ranges::none_of(layers, &AnimatorLayer::IsMoving);
}

void Animator::ApplyPose() {
    // All layers are sampled before anything is committed, so the scene receives only the combined
    // result.
    for (AnimatorLayer& layer : layers) layer.Sample(bindings);

    // By index, because activating a node runs hooks, and those may rebind.
    for (std::size_t i = 0; i < bindings.size(); ++i) bindings[i].Commit();
}
