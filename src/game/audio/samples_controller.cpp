/*
 * Plays short sounds through a pool of audio sources held in application-wide storage, so that
 * successive controllers share one pool. `Initialize` has to run first, since `PlaySample` answers
 * an empty handle without a pool. Each request draws one of its entry's samples at random and
 * binds an activated source to this controller, whose `ReleaseSource` puts a source back. Volume
 * and switch are linked: a changed volume also sets the switch.
 */
#include "game/audio/samples_controller.h"

#include <ranges>

#include "framework/extensions/random_extensions.h"
#include "framework/logging/dev_log.h"
#include "framework/storage/base_save_controller.h"
#include "game/pools/prefab_pool.h"

class PooledAudioSources : public PrefabPool<PooledAudioSource> {
public:
    // Newest first.
    void StopAll() {
        // Handles, since one sample's callback may stop another.
        std::vector<SampleHandle> playing;
        for (const Ref<PooledAudioSource>& source : ActiveItems()) {
            if (source) playing.emplace_back(*source);
        }
        for (const SampleHandle& source : playing | std::views::reverse) {
            if (source) source->StopForced();
        }
    }

protected:
    PooledAudioSource& InstantiatePrefab() override {
        PooledAudioSource& source = PrefabPool::InstantiatePrefab();
        Node& node = source.GetNode();
        node.SetName(node.Name() + std::to_string(IDCount()));
        node.KeepAcrossScenes();
        return source;
    }
};

namespace {

constexpr auto sampleVolumeKey = "SampleVolume";
constexpr auto sampleEnabledKey = "SampleEnabled";

struct SharedPool {
    Ref<PooledAudioSources> pool;
};

PooledAudioSources& FindOrCreatePool() {
    // A reference to the shared slot, so that the assignment below stores the pool for later
    // callers too.
    Ref<PooledAudioSources>& pool = App().Local<SharedPool>().pool;
    if (!pool) {
        pool = Node::Create("PooledSampleController").Add<PooledAudioSources>();
        pool->GetNode().KeepAcrossScenes();
    }
    return *pool;
}

} // namespace

void SamplesController::Initialize() {
    pool = FindOrCreatePool();
    pool->prefab = settings.prefab;
    // Sources may still be active from an earlier user of the shared pool.
    pool->ClearActive();
    // The volume comes first because setting it also sets the switch. With 0.8 and "off" stored,
    // the volume leaves the switch at its initial "on" and writes nothing, then the stored "off"
    // is applied. The other way round, the volume would turn the sounds on again and overwrite the
    // stored "off".
    SetSampleVolume(preferences.GetFloat(sampleVolumeKey, volume));
    SetSamplesEnabled(preferences.GetBool(sampleEnabledKey, enabled));
}

void SamplesController::OnServiceDisable() {
    if (!pool) return;
    pool->ClearActive();
    pool->DestroyInactive();
}

void SamplesController::SetSamplesEnabled(bool value) {
    if (value == enabled) return;
    enabled = value;
    onEnabledChanged.Invoke(enabled);
    preferences.SetBool(sampleEnabledKey, enabled);
    if (!enabled && pool) pool->StopAll();
}

void SamplesController::SetSampleVolume(float value) {
    // An unchanged volume returns before the switch is touched, so setting 0.5 again leaves
    // switched-off sounds off.
    if (Math::Approximately(value, volume)) return;
    volume = value;
    preferences.SetFloat(sampleVolumeKey, volume);
    // Going to 0 switches the sounds off, and going from 0 to 0.3 switches them on again.
    SetSamplesEnabled(volume > 0);
}

SampleHandle SamplesController::PlaySample(const SampleRequest& request) {
    if (!enabled || !pool || request.id <= AudioSampleID::Silent) return {};
    const AudioSampleEntry* entry = settings.library.Find(request.id);
    if (!entry) {
        DevLog::Log("", "Could not find '{0}' in library", request.id);
        return {};
    }

    // A source may have served an earlier controller of the shared pool.
    PooledAudioSource& source = pool->Activate();
    source.Initialize(*this);

    const AudioSample sample = RandomExtensions::GetRandom(entry->samples);
    const Vector3 position = request.worldPosition.value_or(DefaultPosition());
    // A looping sound is not given the request's callback.
    const bool plays = request.loop ? source.PlayLooping(sample, position, request.delay)
                                    : source.Play(sample, position, request.delay, request.callbackWhenDone);
    return plays ? SampleHandle(source) : SampleHandle();
}

void SamplesController::LogWarning(const std::string& message) const {
    DevLog::LogWarning("", message);
}

void SamplesController::ReleaseSource(PooledAudioSource& source) {
    if (pool) pool->Deactivate(source);
}
