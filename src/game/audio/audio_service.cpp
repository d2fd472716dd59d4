/*
 * Forwards music calls to one controller and sample calls to the other, and makes the initialised
 * service reachable through an application-wide slot. `AudioServiceCreator` owns the settings that
 * both controllers read, so it is held by reference here. `Initialize` fills the slot and
 * `Disable` empties it, and the two shortcuts at the end look there before they play something.
 */
#include "game/audio/audio_service.h"

#include "engine/core/application.h"
#include "framework/storage/preferences_controller.h"
#include "game/audio/music_controller.h"
#include "game/audio/samples_controller.h"

namespace {

struct ReadyService {
    Ref<AudioService> service;
};

Ref<AudioService>& TheReadyService() {
    return App().Local<ReadyService>().service;
}

} // namespace

// The members are built in the order the header declares them, so `preferences` exists before the
// two controllers take a reference to it, and is destroyed after them.
AudioService::AudioService(AudioServiceCreator& creator)
    : creator(creator),
      preferences(std::make_unique<PreferencesController>()),
      music(std::make_unique<MusicController>(creator.audioSettings.music, *preferences)),
      sampler(std::make_unique<SamplesController>(creator.audioSettings.samples, *preferences)) {}

// Defined here because the header just forward-declares the controllers, and `unique_ptr` needs
// their full types to delete them.
AudioService::~AudioService() = default;

AudioService* AudioService::Find() {
    return TheReadyService().Get();
}

void AudioService::Initialize() {
    creator.service = this;
    // Has to come before a song can start, because `MusicStart` looks songs up in the library that
    // this builds.
    creator.audioSettings.Initialize();
    sampler->Initialize();
    music->Initialize();
    initialized = true;
    // Published last, so that `Find` does not hand out a service whose controllers are still being
    // set up.
    TheReadyService() = this;
}

void AudioService::Disable() {
    // Withdrawn first, so that a shortcut called while the controllers shut down finds no service.
    TheReadyService() = nullptr;
    music->OnServiceDisable();
    sampler->OnServiceDisable();
}

bool AudioService::MusicEnabled() const {
    return music->MusicEnabled();
}

void AudioService::SetMusicEnabled(bool value) {
    music->SetMusicEnabled(value);
}

float AudioService::MusicVolume() const {
    return music->MusicVolume();
}

void AudioService::SetMusicVolume(float value) {
    music->SetMusicVolume(value);
}

bool AudioService::IsPlaying() const {
    return music->IsPlaying();
}

void AudioService::MusicStart(AudioMusicID song) {
    music->MusicStart(song);
}

void AudioService::MusicPause(bool pause) {
    music->MusicPause(pause);
}

void AudioService::MusicStop() {
    music->MusicStop();
}

bool AudioService::SamplesEnabled() const {
    return sampler->SamplesEnabled();
}

void AudioService::SetSamplesEnabled(bool value) {
    sampler->SetSamplesEnabled(value);
}

float AudioService::SampleVolume() const {
    return sampler->SampleVolume();
}

void AudioService::SetSampleVolume(float value) {
    sampler->SetSampleVolume(value);
}

SampleHandle AudioService::PlaySample(const SampleRequest& request) {
    return sampler->PlaySample(request);
}

const AudioSettingsAsset& AudioService::Settings() const {
    return creator.audioSettings;
}

std::shared_ptr<ITallowService> AudioServiceCreator::CreateService() {
    return std::make_shared<AudioService>(*this);
}

void AudioSamplesExtension::Play(AudioSampleID id) {
    if (AudioService* service = AudioService::Find()) service->Play(id);
}

// With `SILENT` this stops the music, since the controller takes that id as a request to stop.
void AudioSamplesExtension::Play(AudioMusicID id) {
    if (AudioService* service = AudioService::Find()) service->MusicStart(id);
}
