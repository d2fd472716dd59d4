// Shakes the rotation of a node, usually a camera's, and always leaves it as it was.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "framework/math/mutating.h"
#include "framework/values/auto_enum.h"

class CameraShake : public Component {
public:
    // A profile. Profiles are told apart by identity, so pass the authored one and not a copy.
    struct ShakeData : Object {
        ShakeData() = default;
        ShakeData(std::string name, float speed, float amount, float duration)
            : name(std::move(name)), shakeSpeed(speed), shakeAmount(amount), shakeDuration(duration) {}

        std::string name;
        float shakeSpeed = 0;    // radians a second
        float shakeAmount = 0;   // degrees
        float shakeDuration = 0; // seconds
        bool smooth = false;
        float smoothAngleDelta = 5; // degrees a second

        // They drift while the profile is in use.
        mutable MutatingFloat wobbleX{-1, 1};
        mutable MutatingFloat wobbleY{-1, 1};

        RECORD(ShakeData, name, shakeSpeed, shakeAmount, shakeDuration, smooth, smoothAngleDelta, wobbleX, wobbleY);
    };

    // These two use the default profile, and renew a running shake.
    void Shake() { Shake(defaultShake.shakeAmount, defaultShake.shakeDuration); }
    void Shake(float amount, float duration) { Renew(defaultShake, amount, duration); }

    // Renews a running shake of the same profile, and replaces any other.
    void Shake(const ShakeData& shakeData);

    void StopShake();
    bool IsRunning() const { return shaking.IsRunning(); }

    ShakeData defaultShake;
    Ref<Node> transform; // what is shaken; by default the component's own node

protected:
    void OnCreated() override;
    void OnDisabled() override { StopShake(); }

private:
    void Renew(const ShakeData& profile, float amount, float duration);
    Sequence Run();
    void Jolt();
    void Restore();

    Ref<const ShakeData> data;
    float severity = 0;
    float runShakeDuration = 0;
    std::optional<Quaternion> orig;
    SequenceHandle shaking;
};

// A camera shake with a list of profiles.
class CameraShakeArray : public Component {
public:
    void Shake(int index) { cameraShake->Shake(array.at(index)); }

    Ref<CameraShake> cameraShake;
    std::vector<CameraShake::ShakeData> array;
    AutoEnum shake; // names the profiles
};
