// bake_audio INSTRUMENTS RECIPE OUTPUT: synthesises one recipe or score into a 16-bit WAV file.

#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>

#include <fmt/format.h>

#include "mixer.h"
#include "reader.h"

namespace {

// The shift is by 8 * i bits, lowest byte first: 300 in two bytes becomes 2C 01. Higher bytes are
// dropped.
void AppendLittleEndian(std::string& bytes, std::size_t number, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(number >> 8 * i & 0xff);
}

// The size counts the content alone, not the name or itself. RIFF wants odd sizes padded, but the
// format's 16 bytes and the 2-byte samples always come out even.
std::string Chunk(std::string name, const std::string& content) {
    AppendLittleEndian(name, content.size(), 4);
    return name + content;
}

std::string EncodeWav(const Channels& channels) {
    constexpr int pcm = 1;
    constexpr int bytesPerSample = 2;
    std::string format;
    AppendLittleEndian(format, pcm, 2);
    AppendLittleEndian(format, channels.size(), 2);
    AppendLittleEndian(format, sampleRate, 4);
    AppendLittleEndian(format, sampleRate * channels.size() * bytesPerSample, 4);
    AppendLittleEndian(format, channels.size() * bytesPerSample, 2);
    AppendLittleEndian(format, 8 * bytesPerSample, 2);

    std::string data;
    for (std::size_t i = 0; i < channels.front().size(); ++i) {
        for (const Signal& signal : channels) {
            // Samples must lie within -1 to 1, which Limit sees to. The cast keeps the two's
            // complement bits: -1 becomes -32767, stored as 01 80.
            AppendLittleEndian(data, static_cast<std::uint16_t>(std::lround(signal[i] * INT16_MAX)), bytesPerSample);
        }
    }
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data));
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    // Made absolute first because a bare file name has no parent path to create.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    std::ofstream stream(path, std::ios::binary);
    // Flushed before the test, so that a full disk is noticed here.
    if (!(stream << bytes).flush()) throw std::runtime_error(path.string() + ": cannot be written");
}

} // namespace

int main(int argumentCount, char** arguments) {
    if (argumentCount != 4) {
        fmt::print(stderr, "Usage: bake_audio INSTRUMENTS.json RECIPE.json OUTPUT.wav\n");
        return 2;
    }
    try {
        // Reading and rendering finish before the file is opened, so an error in either leaves an
        // earlier output untouched.
        WriteFile(arguments[3], EncodeWav(Render(ReadSound(arguments[2], arguments[1]))));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
