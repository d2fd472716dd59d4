// Plays a controller's states on its node and the nodes below it, after the frame's updates and sequences.
//
// What the current states do not animate is at rest. Disabling the animator pauses it; deactivating its node resets
// states and parameters. Once every clip has ended it does no work until a parameter changes.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/animator_id.h"
#include "engine/scene/component.h"

class AnimatorLayer;
class PropertyBinding;

class Animator : public Component {
public:
    explicit Animator(AnimatorController controller = {});
    ~Animator() override;

    const AnimatorController& Controller() const { return controller; }

    // A different controller puts everything back at rest, and starts afresh.
    void SetController(AnimatorController value);

    // Starts afresh and looks for the animated nodes again, as is needed after they have been replaced.
    void Rebind();

    // A factor on the frame time.
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }

    // Ignored while the node is inactive, so that it cannot go off long afterwards.
    void SetTrigger(AnimatorId trigger);
    void ResetTrigger(AnimatorId trigger) { SetFloat(trigger, 0); }
    void SetBool(AnimatorId parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }
    void SetInteger(AnimatorId parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
    void SetFloat(AnimatorId parameter, float value);

    bool GetBool(AnimatorId parameter) const { return GetFloat(parameter) != 0; }
    int GetInteger(AnimatorId parameter) const { return static_cast<int>(GetFloat(parameter)); }
    float GetFloat(AnimatorId parameter, float whenUnset = 0) const;

    // Starts the state's clip from its beginning, in whichever layer has it. An unknown state is an error entry.
    void Play(AnimatorId state) { CrossFade(state, 0); }
    void CrossFade(AnimatorId state, float seconds);

    // True from the start of the transition into the state.
    bool IsInState(AnimatorId state) const;

    // The state of the first layer, and how far it is: 1 at the end of the clip, and more in a loop.
    AnimatorId CurrentState() const;
    float NormalizedTime() const;

    // Nothing moves, and no transition is due.
    bool IsSettled() const { return isSettled; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDeactivated() override { Reset(); }

private:
    friend class AnimatorLayer;
    friend class AnimatorSystem;

    using Parameter = std::pair<AnimatorId, float>;

    void Reset();
    void Bind();
    void Advance(float elapsed);
    void ApplyPose();
    void Wake();

    AnimatorController controller;
    std::vector<AnimatorLayer> layers;
    std::vector<PropertyBinding> bindings;
    std::vector<Parameter> parameters;
    float speed = 1;
    std::uint32_t resets = 0; // lets a step notice that the code it called has reset the animator
    bool isInUi = false;
    bool hasAdvanced = false;
    bool isSettled = false;
    bool mustCheckTransitions = true;
};
