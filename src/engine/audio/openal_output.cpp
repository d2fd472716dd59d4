/*
 * Plays clips through OpenAL Soft, either on the default device or into memory. `Open` sets up a
 * device and makes its context current, which the calls on sources and buffers depend on. The
 * device keeps one buffer for each clip it has played, shared by the voices, while a voice owns
 * just its source. Voices must therefore go first, then the buffers, then the context.
 */
#include "engine/audio/openal_output.h"

#include <map>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

namespace {

class OpenALVoice : public AudioVoice {
public:
    OpenALVoice(ALuint source, ALuint buffer) : source(source) {
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
        // Stereo goes straight to the two speakers, not through virtual ones.
        alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        // They are listed from worst to best, and the default one dulls the highs.
        alSourcei(source, AL_SOURCE_RESAMPLER_SOFT, alGetInteger(AL_NUM_RESAMPLERS_SOFT) - 1);
    }

    ~OpenALVoice() override {
        alSourceStop(source);
        alDeleteSources(1, &source);
    }

    void Apply(const VoiceSettings& settings) override {
        alSourcef(source, AL_GAIN, settings.volume);
        alSourcef(source, AL_PITCH, settings.pitch);
        alSourcei(source, AL_LOOPING, settings.loop);
    }

    void Pause() override { alSourcePause(source); }

    // A voice that had just ended when it was paused would start over.
    void Resume() override {
        ALint state = AL_STOPPED;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        if (state != AL_STOPPED) alSourcePlay(source);
    }

private:
    ALuint source;
};

} // namespace

struct OpenALOutput::Device {
    explicit Device(ALCdevice* handle) : handle(handle) {}

    ~Device() {
        // Deleting buffers needs the current context, and a context must not be current when it is
        // destroyed. Either pointer may be null after a failed opening.
        for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (handle) alcCloseDevice(handle);
    }

    ALuint BufferOf(const std::shared_ptr<const AudioClip>& clip) {
        if (const auto found = buffers.find(clip); found != buffers.end()) return found->second;
        // Read before the map gets its entry, so a file that fails to load leaves no empty buffer
        // behind for the next call.
        const std::vector<std::int16_t> samples = clip->ReadSamples();
        ALuint& buffer = buffers[clip];
        alGenBuffers(1, &buffer);
        // OpenAL copies the samples, so the vector may go afterwards.
        alBufferData(buffer, clip->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), clip->SampleRate());
        return buffer;
    }

    ALCdevice* handle;
    ALCcontext* context = nullptr;
    // The key shares ownership, so no other clip can take a cached clip's address.
    std::map<std::shared_ptr<const AudioClip>, ALuint> buffers;
};

std::unique_ptr<OpenALOutput> OpenALOutput::OpenDefaultDevice() {
    return Open(std::make_unique<Device>(alcOpenDevice(nullptr)), {});
}

std::unique_ptr<OpenALOutput> OpenALOutput::OpenLoopback(int sampleRate) {
    // A loopback device has no format of its own, so the context must be told one. `Capture`
    // counts on stereo floats.
    return Open(
        std::make_unique<Device>(alcLoopbackOpenDeviceSOFT(nullptr)),
        {ALC_FREQUENCY, sampleRate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
}

// The attributes are pairs closed by a single 0, which is added here, so callers pass theirs
// without it.
std::unique_ptr<OpenALOutput> OpenALOutput::Open(std::unique_ptr<Device> device, std::vector<int> attributes) {
    // The limiter keeps a crowded battle from clipping.
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
    // Without a handle the context stays null, so one check covers both failures.
    if (device->handle) device->context = alcCreateContext(device->handle, attributes.data());
    if (!device->context || !alcMakeContextCurrent(device->context)) {
        Log::Warning("No sound device could be opened; the game is silent.");
        return nullptr;
    }
    return std::unique_ptr<OpenALOutput>(new OpenALOutput(std::move(device)));
}

OpenALOutput::OpenALOutput(std::unique_ptr<Device> device) : device(std::move(device)) {}

OpenALOutput::~OpenALOutput() = default;

std::unique_ptr<AudioVoice> OpenALOutput::Start(const std::shared_ptr<const AudioClip>& clip,
                                                const VoiceSettings& settings) {
    const ALuint buffer = device->BufferOf(clip);
    ALuint source = 0;
    alGenSources(1, &source);
    // When no source could be made, the name stays 0, which is never a source.
    if (!alIsSource(source)) return nullptr;
    auto voice = std::make_unique<OpenALVoice>(source, buffer);
    // Set before playing, so that the very start is heard at the right volume and pitch.
    voice->Apply(settings);
    alSourcePlay(source);
    return voice;
}

std::vector<float> OpenALOutput::Capture(int frames) {
    // A frame holds a left and a right sample, so 480 frames fill 960 floats.
    std::vector<float> samples(2 * static_cast<std::size_t>(frames));
    alcRenderSamplesSOFT(device->handle, samples.data(), frames);
    return samples;
}
