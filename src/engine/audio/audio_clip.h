// A baked sound: a 16-bit WAV file among the assets. Its samples are read only when a device needs them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

class AudioClip {
public:
    // The clip baked from assets/audio/<name>.json, such as "ui/win". It is opened once in a run.
    static std::shared_ptr<const AudioClip> Load(std::string_view name);

    // Throws std::runtime_error, naming the file, when it is missing or of another kind.
    explicit AudioClip(std::filesystem::path file);

    int Channels() const { return channels; }
    int SampleRate() const { return sampleRate; }

    // In seconds, and never 0.
    float Length() const { return static_cast<float>(sampleCount) / static_cast<float>(channels * sampleRate); }

    // The channels are interleaved.
    std::vector<std::int16_t> ReadSamples() const;

private:
    std::filesystem::path file;
    int channels = 0;
    int sampleRate = 0;
    std::size_t sampleCount = 0;
};
