// The audio output on OpenAL Soft. Only one may exist at a time.
//
//     AttachAudioOutput(OpenALOutput::OpenDefaultDevice());
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_output.h"

class OpenALOutput : public AudioOutput {
public:
    // None, after a warning, when the machine has no sound device.
    static std::unique_ptr<OpenALOutput> OpenDefaultDevice();

    // An output that plays into memory, as far as `Capture` asks.
    static std::unique_ptr<OpenALOutput> OpenLoopback(int sampleRate);

    ~OpenALOutput() override;

    std::unique_ptr<AudioVoice> Start(const std::shared_ptr<const AudioClip>& clip,
                                      const VoiceSettings& settings) override;

    // The next frames of a loopback output, left and right interleaved.
    std::vector<float> Capture(int frames);

private:
    struct Device;

    explicit OpenALOutput(std::unique_ptr<Device> device);
    static std::unique_ptr<OpenALOutput> Open(std::unique_ptr<Device> device, std::vector<int> attributes);

    std::unique_ptr<Device> device;
};
