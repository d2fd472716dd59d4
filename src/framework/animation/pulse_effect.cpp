#include "framework/animation/pulse_effect.h"

#include "engine/scene/node.h"
#include "engine/time/time.h"

void PulseEffect::Pulse() {
    if (!IsPulsing()) pulse = StartSequence(Run());
}

Sequence PulseEffect::Run() {
    do {
        for (float t = 0; t < 1;) {
            t += Time::Delta() * animationSpeed;
            GetNode().SetLocalScale(1 + pulseCurve.Evaluate(t) * animationScale);
            co_await NextFrame();
        }
    } while (loop);
}
