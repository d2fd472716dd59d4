// Where sound is heard. The game learns nothing from it, and so runs the same without one.
#pragma once

#include <memory>

class AudioClip;

struct VoiceSettings {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
};

// One clip being played. It falls silent when destroyed, which must be before its output is.
class AudioVoice {
public:
    virtual ~AudioVoice() = default;
    virtual void Apply(const VoiceSettings& settings) = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
};

class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // None when the device has no voice to spare.
    virtual std::unique_ptr<AudioVoice> Start(const std::shared_ptr<const AudioClip>& clip,
                                              const VoiceSettings& settings) = 0;
};

// Makes the sounds that start from now on audible, for the rest of the run. None leaves the game silent.
// A second output is refused with std::logic_error.
void AttachAudioOutput(std::unique_ptr<AudioOutput> output);
