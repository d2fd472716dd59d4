// Swells its node along a curve.
#pragma once

#include "engine/math/animation_curve.h"
#include "engine/scene/component.h"

class PulseEffect : public Component {
public:
    // Does nothing while a pulse runs.
    void Pulse();
    bool IsPulsing() const { return pulse.IsRunning(); }

    float animationSpeed = 0;  // progress a second; at 0 a pulse never ends
    AnimationCurve pulseCurve; // added to a scale of 1
    float animationScale = 1;
    bool loop = false;

private:
    Sequence Run();

    SequenceHandle pulse;
};
