/*
 * Opens a WAV file for its header alone, and reads the samples in a second pass when asked. `Load`
 * keeps one clip per name in the application's locals. The constructor checks what `ReadSamples`
 * relies on: the header's shape, the sample format and the file's size.
 */
#include "engine/audio/audio_clip.h"

#include <bit>
#include <fstream>
#include <map>

#include <fmt/format.h>

#include "engine/core/application.h"
#include "platform/platform.h"

namespace {

// The plain form of the header, which is the one that the baking writes.
struct WavHeader {
    char riff[4];
    std::uint32_t riffSize;
    char waveAndFormat[8];
    std::uint32_t formatSize;
    std::uint16_t encoding;
    std::uint16_t channels;
    std::uint32_t sampleRate;
    std::uint32_t bytesPerSecond;
    std::uint16_t bytesPerFrame;
    std::uint16_t bitsPerSample;
    char data[4];
    std::uint32_t dataSize;

    // The channels are checked before the remainder is taken, since zero channels would make it a
    // division by zero. The remainder demands whole frames: in stereo a frame is 4 bytes, so 10
    // bytes of data are refused.
    bool IsPlayable() const {
        constexpr int pcm = 1;
        return std::string_view(riff, 4) == "RIFF" && std::string_view(waveAndFormat, 8) == "WAVEfmt " &&
               std::string_view(data, 4) == "data" && encoding == pcm && bitsPerSample == 16 &&
               (channels == 1 || channels == 2) && sampleRate > 0 && sampleRate <= 192'000 && dataSize > 0 &&
               dataSize % (channels * sizeof(std::int16_t)) == 0;
    }
};
// The header is read as raw bytes, so it must have no padding and share the file's byte order.
static_assert(sizeof(WavHeader) == 44 && std::endian::native == std::endian::little);

struct OpenedClips {
    std::map<std::string, std::shared_ptr<const AudioClip>> byName;
};

[[noreturn]] void Refuse(const std::filesystem::path& file, std::string_view reason) {
    throw std::runtime_error(fmt::format("Sound file {} {}", file.string(), reason));
}

} // namespace

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view name) {
    std::shared_ptr<const AudioClip>& clip = App().Local<OpenedClips>().byName[std::string(name)];
    // When the constructor throws, the entry stays empty, and the next call for the name tries
    // again.
    if (!clip)
        clip = std::make_shared<AudioClip>(App().GetPlatform().AssetsFolder() / fmt::format("audio/{}.wav", name));
    return clip;
}

AudioClip::AudioClip(std::filesystem::path path) : file(std::move(path)) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) Refuse(file, "cannot be opened");
    WavHeader header{};
    stream.read(reinterpret_cast<char*>(&header), sizeof header);
    if (!stream || !header.IsPlayable()) Refuse(file, "is not a plain 16-bit WAV file");
    if (std::filesystem::file_size(file) < sizeof header + header.dataSize) Refuse(file, "is cut short");

    channels = header.channels;
    sampleRate = static_cast<int>(header.sampleRate);
    // Counts both channels: a second of stereo at 44100 Hz has 176400 bytes, hence 88200 samples.
    sampleCount = header.dataSize / sizeof(std::int16_t);
}

std::vector<std::int16_t> AudioClip::ReadSamples() const {
    std::vector<std::int16_t> samples(sampleCount);
    std::ifstream stream(file, std::ios::binary);
    stream.seekg(sizeof(WavHeader));
    stream.read(reinterpret_cast<char*>(samples.data()), std::ssize(samples) * sizeof(std::int16_t));
    // A short read sets the fail state too, so a file cut since it was opened is refused.
    if (!stream) Refuse(file, "cannot be read");
    return samples;
}
