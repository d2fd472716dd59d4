// The pooled sources that samples play on. Each goes back to the pool when its sample ends or is stopped.
#pragma once

#include <concepts>
#include <string>

#include "engine/core/pool_handle.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

class AudioSource;
struct AudioSample;

// The method to call when a sample is over: `{this, &Pawn::OnHitSoundDone}`. It is skipped once its owner is gone.
// Two are equal when owner and method are, which is how the owner of a sample proves itself.
class SampleCallback {
public:
    SampleCallback() = default;

    template <std::derived_from<Object> Owner>
    SampleCallback(std::type_identity_t<Owner>* owner, void (Owner::*method)())
        : owner(owner), method(static_cast<void (Object::*)()>(method)) {}

    void operator()() const {
        if (owner) (owner.Get()->*method)();
    }

    bool operator==(const SampleCallback&) const = default;

private:
    Ref<Object> owner;
    void (Object::*method)() = nullptr;
};

class PooledAudioSource;

// Empty when nothing was played, and from the moment the sample is over.
using SampleHandle = PoolHandle<PooledAudioSource>;

class IPooledAudioController : public Object {
public:
    virtual float GlobalVolume() const = 0;
    virtual float CallbackDelay() const = 0;
    virtual Vector3 DefaultPosition() const = 0;
    virtual void LogWarning(const std::string& message) const = 0;
    virtual void ReleaseSource(PooledAudioSource& source) = 0;
};

class PooledAudioSource : public Component, public Pooled {
public:
    Ref<AudioSource> source;

    void Initialize(IPooledAudioController& owner);

    // These answer whether the sample plays. The callback is called exactly once when it does.
    bool Play(const AudioSample& sample, const Vector3& worldPosition, float delay, SampleCallback callbackWhenDone);
    bool PlayLooping(const AudioSample& sample, const Vector3& worldPosition, float delay);

    // Anything but the callback that the sample was played with draws a warning, but stops it all the same.
    void Stop(const SampleCallback& proofOfOwnership);
    void StopForced() { Stop(callbackOnStop); }

    // Does nothing to a sample that does not loop.
    void StopLooping();

private:
    void OnDestroyed() override { controller = nullptr; }

    bool BasicPlay(const AudioSample& sample, const Vector3& worldPosition, float delay, bool loop);
    Sequence ReleaseAfter(float seconds);
    void Release();

    Ref<IPooledAudioController> controller;
    float callbackDelay = 0;
    SampleCallback callbackOnStop;
    SequenceHandle scheduledRelease;
};
