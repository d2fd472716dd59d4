/*
 * Runs one sequence that turns the node a little each frame around a remembered rest rotation.
 * Renew sets the profile, strength and time left, which the running sequence reads afresh, and
 * starts a sequence if there is none. Run takes the rest rotation before the first Jolt, and
 * Restore puts it back and forgets it.
 */
#include "framework/motion/camera_shake.h"

#include "engine/time/time.h"

void CameraShake::Shake(const ShakeData& shakeData) {
    // Another profile's shake is undone first, so the new one starts from the rest rotation.
    if (data != &shakeData) StopShake();
    Renew(shakeData, shakeData.shakeAmount, shakeData.shakeDuration);
}

void CameraShake::StopShake() {
    shaking.Stop();
    Restore();
}

void CameraShake::OnCreated() {
    if (!transform) transform = GetNode();
}

void CameraShake::Renew(const ShakeData& profile, float amount, float duration) {
    data = profile;
    severity = amount;
    runShakeDuration = duration;
    if (!IsRunning()) shaking = StartSequence(Run());
}

Sequence CameraShake::Run() {
    data->wobbleX.MutateGoal();
    data->wobbleY.MutateGoal();
    orig = orig.value_or(transform->LocalRotation());
    while (runShakeDuration > 0 && data && transform) {
        Jolt();
        co_await NextFrame();
    }
    Restore();
}

void CameraShake::Jolt() {
    runShakeDuration -= Time::Delta();
    // Fades by a share of what is left: at 50 frames a second 2% goes each frame, leaving about
    // 36% after a second.
    severity = Math::Lerp(severity, 0, Time::Delta());

    const double phase = Time::Now() * data->shakeSpeed;
    // Sine and cosine put the two axes a quarter turn apart, so the tilt circles, bent by the
    // wobbles.
    const float x = static_cast<float>(std::sin(phase)) * severity * data->wobbleX.MutateOverTime();
    const float y = static_cast<float>(std::cos(phase)) * severity * data->wobbleY.MutateOverTime();
    // Built on the rest rotation and not the current one, so jolts do not add up.
    const Quaternion target = *orig * Math::FromEuler({x, y, 0});
    const float maxTurn = data->smoothAngleDelta * Time::Delta();
    transform->SetLocalRotation(data->smooth ? Math::RotateTowards(transform->LocalRotation(), target, maxTurn)
                                             : target);
}

void CameraShake::Restore() {
    if (orig && transform) transform->SetLocalRotation(*orig);
    orig.reset();
}
